#pragma once
// Binds a form's data-aware controls as its .ui file describes them: each
// control's "dataSource" property names its data source and its "dataField"
// property the field it shows. The form is walked once; a control naming a
// data source not offered here is left as it is, so a form whose panels use
// several modules can be bound in steps.

#include <initializer_list>

class QWidget;

namespace sqlclient {
class DataSource;
}

namespace dbcontrols {

void bindDataControls(QWidget* form, std::initializer_list<sqlclient::DataSource*> sources);

} // namespace dbcontrols
