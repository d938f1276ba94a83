/*
 * Draws the ten button glyphs, builds the buttons in the Button enum's order and makes each click
 * go through btnClick. updateButtons enables them from the data source's data set, and runs again
 * on each stateChanged, dataChanged or destroyed signal of that source. Under the focus, the
 * keyboard cursor (cursor_) marks one button; moveCursor shifts it, Space clicks it, and
 * showCursor draws it only while the navigator has the focus. resizeEvent lays the buttons out
 * edge to edge across the width.
 */
#include "DBNavigator.h"

#include "Colors.h"
#include "NavigatorButton.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"
#include "sqlclient/ClientDataSet.h"
#include "sqlclient/DataSource.h"

#include <QKeyEvent>
#include <QPainter>

namespace dbcontrols {

namespace {

using B = DBNavigator::Button;

// Both tables are indexed by the Button value, so their order must follow the enum's order: First
// at 0 through Refresh at 9.
const char* const kNames[DBNavigator::ButtonCount] = {"first",  "prior", "next", "last",   "insert",
                                                      "delete", "edit",  "post", "cancel", "refresh"};
const char* const kHints[DBNavigator::ButtonCount] = {
    "Primeiro registro", "Registro anterior", "Próximo registro",  "Último registro",     "Inserir registro",
    "Excluir registro",  "Editar registro",   "Gravar alterações", "Cancelar alterações", "Atualizar dados"};

QIcon glyph(B b) {
    QPixmap pm(32, 32);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const auto triangle = [&p](QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF{a, b, c}); };
    switch (b) {
    case B::First:
        p.drawRect(QRectF(3.5, 3, 2, 10));
        triangle({12, 3}, {12, 13}, {6.5, 8});
        break;
    case B::Prior:
        triangle({10.5, 3}, {10.5, 13}, {5, 8});
        break;
    case B::Next:
        triangle({5.5, 3}, {5.5, 13}, {11, 8});
        break;
    case B::Last:
        triangle({4, 3}, {4, 13}, {9.5, 8});
        p.drawRect(QRectF(10.5, 3, 2, 10));
        break;
    case B::Insert:
        p.drawRect(QRectF(7, 3, 2, 10));
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case B::Delete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case B::Edit:
        triangle({3, 11}, {13, 11}, {8, 5});
        break;
    case B::Post:
        p.setPen(QPen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
        break;
    case B::Cancel:
        p.setPen(QPen(QColor(170, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case B::Refresh: {
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree: the arc starts at the top and sweeps
        // 270 degrees counterclockwise, ending at the right, and the triangle below puts the
        // arrowhead at its top end.
        p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        triangle({8, 0.8}, {8, 6.2}, {11.2, 3.5});
        break;
    }
    }
    // Painting is ended before the pixmap is handed to the icon.
    p.end();
    return QIcon(pm);
}

} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new NavigatorButton(this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        b->setToolTip(QString::fromUtf8(kHints[i]));
        b->setIcon(glyph(Button(i)));
        // A click first moves the keyboard cursor to the clicked button, so a later Left or Right
        // starts from it; platform::reported wraps the handler.
        connect(b, &QAbstractButton::clicked, this, platform::reported([this, i] {
                    cursor_ = i;
                    showCursor();
                    btnClick(Button(i));
                }));
        buttons_[size_t(i)] = b;
    }
    // With no data source yet, dataSet() is null and every button starts disabled.
    updateButtons();
}

void DBNavigator::setDataSource(sqlclient::DataSource* source) {
    // The previous source's connections are dropped, so that source no longer updates these
    // buttons.
    for (const auto& l : links_)
        disconnect(l);
    links_.clear();
    source_ = source;
    if (source) {
        links_ << connect(source, &sqlclient::DataSource::stateChanged, this, &DBNavigator::updateButtons);
        links_ << connect(source, &sqlclient::DataSource::dataChanged, this, &DBNavigator::updateButtons);
        // source_ is a QPointer: once the source is destroyed, dataSet() returns null and this
        // update disables every button.
        links_ << connect(source, &QObject::destroyed, this, &DBNavigator::updateButtons);
    }
    updateButtons();
}

QAbstractButton* DBNavigator::button(Button b) const {
    return buttons_[size_t(b)];
}

sqlclient::ClientDataSet* DBNavigator::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

// With 5 records, recNo 1 disables first and prior, and recNo 5 disables next and last; while
// inserting, all four stay enabled, and an empty data set counts as empty only when no insert is
// pending.
void DBNavigator::updateButtons() {
    sqlclient::ClientDataSet* ds = dataSet();
    const bool active = ds && ds->active() && source_->enabled;
    const bool editing = active && ds->editing();
    const bool inserting = active && ds->state() == sqlclient::ClientDataSet::State::Insert;
    const bool empty = active && ds->recordCount() == 0 && !inserting;
    const int row = active ? ds->recNo() : 0;
    const bool upOk = active && !empty && (inserting || row > 1);
    const bool downOk = active && !empty && (inserting || row < ds->recordCount());
    // One entry per button, in the enum's order.
    const bool enabled[ButtonCount] = {upOk,
                                       upOk,
                                       downOk,
                                       downOk,
                                       active && !editing,
                                       active && !empty,
                                       active && !editing,
                                       editing,
                                       editing,
                                       active && !editing};
    for (int i = 0; i < ButtonCount; ++i)
        buttons_[size_t(i)]->setEnabled(enabled[i]);
}

void DBNavigator::btnClick(Button b) {
    sqlclient::ClientDataSet* ds = dataSet();
    // Enabled state is not checked here, so a press by code acts whenever the data set is open.
    if (!ds || !ds->active())
        return;
    // A platform::Abort from beforeAction or from the operation skips the rest, onClick included.
    try {
        if (beforeAction)
            beforeAction(b);
        switch (b) {
        case Button::First:
            ds->first();
            break;
        case Button::Prior:
            ds->prior();
            break;
        case Button::Next:
            ds->next();
            break;
        case Button::Last:
            ds->last();
            break;
        case Button::Insert:
            ds->insert();
            break;
        case Button::Delete:
            if (!confirmDelete || platform::confirmYesNo(QStringLiteral("Excluir registro?")))
                ds->remove();
            break;
        case Button::Edit:
            ds->edit();
            break;
        case Button::Post:
            ds->post();
            break;
        case Button::Cancel:
            ds->cancel();
            break;
        case Button::Refresh:
            ds->refresh();
            break;
        }
        if (onClick)
            onClick(b);
    } catch (const platform::Abort&) {
    }
}

void DBNavigator::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor DBNavigator::color() const {
    return backgroundColor(this);
}

QSize DBNavigator::sizeHint() const {
    // 24 pixels per button: 240 by 25.
    return {ButtonCount * 24, 25};
}

// For example, a width of 245 gives w 24 and extra 5, so the first five buttons are 25 pixels wide
// and the other five are 24.
void DBNavigator::resizeEvent(QResizeEvent*) {
    // Equal widths across the whole navigator; the pixels that do not
    // divide evenly go one each to the first buttons.
    const int w = width() / ButtonCount, extra = width() % ButtonCount;
    int x = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        const int bw = w + (i < extra ? 1 : 0);
        buttons_[size_t(i)]->setGeometry(x, 0, bw, height());
        x += bw;
    }
}

void DBNavigator::keyPressEvent(QKeyEvent* e) {
    Key key;
    // dispatchKey returns false when a hook swallowed the key; otherwise key.event is the key to
    // handle, possibly a replacement.
    if (!dispatchKey(e, key))
        return;
    switch (key.event->key()) {
    case Qt::Key_Left:
        moveCursor(-1);
        break;
    case Qt::Key_Right:
        moveCursor(1);
        break;
    case Qt::Key_Space:
        // Only an enabled button is pressed; click() emits clicked, which runs the same handler as
        // a mouse click.
        if (buttons_[size_t(cursor_)]->isEnabled())
            buttons_[size_t(cursor_)]->click();
        break;
    default:
        QWidget::keyPressEvent(key.event);
        e->setAccepted(key.event->isAccepted());
        return;
    }
    e->accept();
}

// The cursor skips hidden buttons and stops at either end without wrapping: at button 0, Left
// reaches -1 and leaves the cursor where it was.
void DBNavigator::moveCursor(int step) {
    int next = cursor_;
    do
        next += step;
    while (next >= 0 && next < ButtonCount && !buttons_[size_t(next)]->isVisible());
    if (next < 0 || next >= ButtonCount)
        return;
    cursor_ = next;
    showCursor();
}

void DBNavigator::showCursor() {
    // The cursor shows only while the navigator has the focus, which is why both focus handlers
    // redraw it.
    for (int i = 0; i < ButtonCount; ++i)
        buttons_[size_t(i)]->setKeyboardCursor(hasFocus() && i == cursor_);
}

void DBNavigator::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    showCursor();
}

void DBNavigator::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    showCursor();
}

void DBNavigator::contextMenuEvent(QContextMenuEvent* e) {
    // The navigator has no menu of its own, so only the hooks see the pop-up request.
    dispatchContextMenu(e);
}

} // namespace dbcontrols
