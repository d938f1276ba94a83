/*
 * Binds the data-aware controls of a form to the data sources offered for it. Every child widget
 * whose "dataSource" property matches the objectName of an offered source gets that source.
 * DBEdit, DBComboBox and DBRichEdit also get the field named by "dataField", through bindField.
 * Navigators and grids take only the source, and any other widget is left untouched.
 */
#include "DataBinding.h"

#include "DBComboBox.h"
#include "DBEdit.h"
#include "DBGrid.h"
#include "DBNavigator.h"
#include "DBRichEdit.h"
#include "sqlclient/DataSource.h"

#include <QWidget>

namespace dbcontrols {

namespace {

// Returns false when w is not a Control, so the caller can try the next type. The source is set
// before the field.
template <class Control> bool bindField(QWidget* w, sqlclient::DataSource* source, const QString& field) {
    auto* control = qobject_cast<Control*>(w);
    if (!control)
        return false;
    control->setDataSource(source);
    control->setDataField(field);
    return true;
}

} // namespace

void bindDataControls(QWidget* form, std::initializer_list<sqlclient::DataSource*> sources) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QVariant sourceName = w->property("dataSource");
        if (!sourceName.isValid())
            continue;
        sqlclient::DataSource* source = nullptr;
        // No break: when several offered sources share the name, the last one wins. Null entries
        // are skipped.
        for (sqlclient::DataSource* s : sources)
            if (s && s->objectName() == sourceName.toString())
                source = s;
        if (!source)
            continue;
        const QString field = w->property("dataField").toString();
        // The || chain stops at the first type that matches. The continue then skips the navigator
        // and grid checks.
        if (bindField<DBEdit>(w, source, field) || bindField<DBComboBox>(w, source, field) ||
            bindField<DBRichEdit>(w, source, field))
            continue;
        if (auto* navigator = qobject_cast<DBNavigator*>(w))
            navigator->setDataSource(source);
        else if (auto* grid = qobject_cast<DBGrid*>(w))
            grid->setDataSource(source);
    }
}

} // namespace dbcontrols
