#pragma once
// The login as the rest of the program sees it. Fixed-capacity texts are
// cut to their capacity when assigned, never refused.

#include <QString>

struct TSessionState {
    bool loggedIn = false;
    QString userName;     // at most 60 characters
    QString accessString; // at most 20
    QString workstation;  // at most 2

    void setUserName(const QString& v) { userName = v.left(60); }
    void setAccessString(const QString& v) { accessString = v.left(20); }
    void setWorkstation(const QString& v) { workstation = v.left(2); }
};

extern TSessionState SessionState;
