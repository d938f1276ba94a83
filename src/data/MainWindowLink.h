#pragma once
// What the record rules and the login ask of the main window, in the
// window's own terms: switch the command buttons, lock and unlock the
// component fields, bring the focus to the description, show the registry
// after the login. The window (TFormCadCaps) implements it and installs
// itself as MainWindowLink; the data modules never touch a control, and with
// no window installed the rules leave the screen out.

#include <QString>

class TMainWindowLink {
public:
    virtual ~TMainWindowLink() = default;

    // The window routines of the command buttons and the component fields.
    virtual void DisableMainButtons() = 0;
    virtual void EnableMainButtons() = 0;
    virtual void DisableEditFields() = 0;
    virtual void EnableEditFields() = 0;

    // The registry screen (the component panel) is showing.
    virtual bool RegistryVisible() const = 0;
    // Puts the focus on the description when it can take it.
    virtual void FocusDescription() = 0;
    // The same, then lets the description be typed into: its entry handler
    // makes it read-only as it receives the focus.
    virtual void FocusDescriptionWritable() = 0;

    // After a successful login: the registry screen shows, then the window
    // is ready for browsing (Esc closes it again, the navigator and the
    // description are enabled and the description has the focus).
    virtual void ShowRegistry() = 0;
    virtual void ReadyForBrowsing() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void CloseWindow() = 0;
};

extern TMainWindowLink* MainWindowLink;
