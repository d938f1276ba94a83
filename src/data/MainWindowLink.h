#pragma once
// What the record rules and the login need of the main window. The window
// (TFormCadCaps) implements it and installs itself as MainWindowLink, so the
// data modules reach the window's routines and controls without depending
// on the window's own unit.

class QAbstractButton;
class QWidget;

namespace dbcontrols {
class DBEdit;
class DBNavigator;
} // namespace dbcontrols

class TMainWindowLink {
public:
    virtual ~TMainWindowLink() = default;

    virtual void DisableMainButtons() = 0;
    virtual void EnableMainButtons() = 0;
    virtual void DisableEditFields() = 0;
    virtual void EnableEditFields() = 0;

    virtual QWidget* form() = 0;              // FormCadCaps
    virtual QWidget* componentPanel() = 0;    // PainelComponentes
    virtual dbcontrols::DBEdit* descriptionEdit() = 0; // DBEdit1
    virtual dbcontrols::DBEdit* codeEdit() = 0;        // DBEdit50
    virtual dbcontrols::DBNavigator* navigator() = 0;  // DBNavigator1
    virtual QAbstractButton* closeButton() = 0;        // BotFecharComp
};

extern TMainWindowLink* MainWindowLink;
