/*
 * Measures contrast by relative luminance and picks a disabled-text grey that reaches 4.5:1: the
 * stock grey when it suffices, otherwise the first grey stepped from it toward black or white. The
 * application palette gets one for each background, and single edits and combo boxes whose own
 * palettes fall short are repaired.
 */
#include "DisabledText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

namespace platform {
namespace {

constexpr double kMinimumContrast = 4.5;
const QColor kDisabledGrey(0x6D, 0x6D, 0x6D);

double luminance(const QColor& c) {
    // Linearises an sRGB channel given from 0 to 1; below 0.03928 the curve is a straight line.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 offsets keep a black background from dividing by zero; black against white gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableDisabledText(const QColor& background) {
    if (contrastRatio(kDisabledGrey, background) >= kMinimumContrast)
        return kDisabledGrey;
    // Darker greys on a light background, lighter ones on a dark background.
    const bool light = luminance(background) > luminance(kDisabledGrey);
    // Steps one level at a time from 0x6D away from the background; the bounds stop the walk at 0
    // or 255.
    for (int g = 0x6D; g >= 0 && g <= 255; g += light ? -1 : 1) {
        const QColor grey(g, g, g);
        if (contrastRatio(grey, background) >= kMinimumContrast)
            return grey;
    }
    // When no grey reaches 4.5:1, the extreme on the loop's side is used.
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

void setDisabledTextFor(QPalette& p, const QColor& background) {
    const QColor grey = readableDisabledText(background);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
}

void installReadableDisabledText() {
    QPalette p = QApplication::palette();
    // Edit boxes draw on Base, labels on Window, buttons and combo boxes on Button.
    p.setColor(QPalette::Disabled, QPalette::Text, readableDisabledText(p.color(QPalette::Disabled, QPalette::Base)));
    p.setColor(QPalette::Disabled, QPalette::WindowText,
               readableDisabledText(p.color(QPalette::Disabled, QPalette::Window)));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               readableDisabledText(p.color(QPalette::Disabled, QPalette::Button)));
    QApplication::setPalette(p);
}

QColor disabledBackground(const QWidget* field) {
    const QPalette& p = field->palette();
    auto* combo = qobject_cast<const QComboBox*>(field);
    if (combo && !combo->isEditable())
        return p.color(QPalette::Disabled, QPalette::Button);
    // A field without a Base brush of its own shows its parent's window colour.
    if (p.brush(QPalette::Disabled, QPalette::Base).style() == Qt::NoBrush && field->parentWidget())
        return field->parentWidget()->palette().color(QPalette::Disabled, QPalette::Window);
    return p.color(QPalette::Disabled, QPalette::Base);
}

void keepDisabledTextReadable(QWidget* root) {
    QList<QWidget*> fields;
    // The line edit inside an editable combo box is skipped; the combo box itself joins in the
    // next loop.
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            fields << e;
    for (QComboBox* c : root->findChildren<QComboBox*>())
        fields << c;
    for (QWidget* field : fields) {
        const QColor background = disabledBackground(field);
        QPalette p = field->palette();
        bool changed = false;
        // Only roles under 4.5:1 are replaced, keeping any readable colour already set; the
        // palette is applied only if one changed.
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
            if (contrastRatio(p.color(QPalette::Disabled, role), background) < kMinimumContrast) {
                p.setColor(QPalette::Disabled, role, readableDisabledText(background));
                changed = true;
            }
        }
        if (changed)
            field->setPalette(p);
    }
}

} // namespace platform
