#pragma once
// The suite's keyless encoding of user names and passwords, as stored in
// USUARIOS.USUARIO and USUARIOS.SENHA by the suite's user administration.

#include <QString>

// Works on the Windows-1252 bytes of text: their bits rotated left by three
// and the bytes reversed, each byte written as two letters A-P. A text of 32
// characters or more cannot be a credential (stored names hold 15, passwords
// 6) and gives an empty result, which the login never accepts.
QString EncodeCredential(const QString& text);
