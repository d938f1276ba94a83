// The login panel's handlers: the credential check, the access rule and
// the workstation selection.

#include "LoginPanel.h"
#include "SessionState.h"
#include "UChKProt.h"
#include "data/MainWindowLink.h"
#include "data/udm.h"
#include "dbcontrols/FocusMove.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QApplication>
#include <QDateTime>

using platform::asciiUpper;

// Only a-z change, so accented letters in the name stay as typed while the rest matches the casing
// ConfirmLogin encodes.
void TLoginPanel::EditNomeExit() { EditNome->setText(asciiUpper(EditNome->text())); }

void TLoginPanel::EditNomeKeyPress(QChar& key) {
    if (key == u'\r') {
        // Clearing the key keeps Enter out of the field; the focus moves to the next control
        // instead.
        key = QChar();
        dbcontrols::selectNext(EditNome);
    }
}

void TLoginPanel::EditSenhaUKeyPress(QChar& key) {
    if (key == u'\r') {
        // Enter in the password field confirms the login, as the OK button does.
        key = QChar();
        ConfirmLogin();
    }
}

void TLoginPanel::BotOkSenhaClick() { ConfirmLogin(); }

void TLoginPanel::BotCancSenhaClick() {
    // Cancelling hides the panel and closes the main window through the link.
    setVisible(false);
    window_->CloseWindow();
}

namespace {

// The access rule: the second character of the access string, its code
// lowered by 3 (modulo 256, on the Windows-1252 byte), names the initial
// of the users it admits.
bool admits(const QString& access, QChar initial) {
    // Without a second character there is no code to read, so nobody is admitted.
    if (access.size() < 2)
        return false;
    const QByteArray code = platform::toWin1252(access.mid(1, 1));
    // The byte is lowered with wraparound: 'D' (0x44) gives 'A' (0x41), so an access string
    // "xD..." admits names starting with A; 0x01 wraps to 0xFE.
    const char lowered = static_cast<char>((static_cast<unsigned char>(code[0]) - 3) & 0xFF);
    // The lowered byte is compared as text with the initial, so case matters; ConfirmLogin passes
    // the first character of the upper-cased name.
    return platform::fromWin1252(&lowered, 1) == QString(initial);
}

} // namespace

void TLoginPanel::ConfirmLogin() {
    const QString typed = EditNome->text();
    // An empty name is refused before the table is opened, which also keeps upper[0] below in
    // range.
    if (typed.isEmpty()) {
        platform::showMessage(QStringLiteral("Não foi informado o Nome do Usuário."));
        EditNome->setFocus();
        return;
    }
    sqlclient::ClientDataSet& usuarios = DM->Usuarios;
    usuarios.open();
    const QString upper = asciiUpper(typed);
    // The name kept for the session is cut to 60, the capacity of SessionState.userName.
    const QString candidate = upper.left(60);
    const QChar initial = upper[0];
    const QString refusal = QStringLiteral("Usuário ") + typed + QStringLiteral(" não autorizado");

    // Names of 32 or more characters encode to empty and are refused like an unknown name; a
    // 31-character name gives 62 letters, cut to 60 for the lookup in USUARIO.
    const QString name = EncodeCredential(upper).left(60);
    if (name.isEmpty() || !usuarios.locate(QStringLiteral("USUARIO"), name)) {
        platform::showMessage(refusal);
        EditNome->setFocus();
        usuarios.close();
        return;
    }
    const QString password = EditSenhaU->text();
    // The password is upper-cased like the name before encoding, so the check ignores the case of
    // a-z.
    const QString encoded = EncodeCredential(asciiUpper(password));
    // A password too long to be a credential never matches, not even an
    // empty stored one.
    const bool tooLong = encoded.isEmpty() && !password.isEmpty();
    // Only the stored password's first 20 letters count, so an encoded password of more than 10
    // characters (over 20 letters) can never match.
    if (tooLong || encoded != DM->UsuariosSENHA->asString().left(20)) {
        platform::showMessage(QStringLiteral("Senha incorreta. Tente novamente."));
        EditSenhaU->setFocus();
        usuarios.close();
        return;
    }
    // The access string is read while the located user is still the current record, before the
    // table closes.
    SessionState.setAccessString(DM->UsuariosACESSO->asString());
    usuarios.close();
    if (!admits(SessionState.accessString, initial)) {
        platform::showMessage(refusal);
        EditNome->setFocus();
        SessionState.loggedIn = false;
        usuarios.close();
        return;
    }

    // The registry is shown before the panel hides, so the window never shows neither panel.
    window_->ShowRegistry();
    SessionState.loggedIn = true;
    // Hidden with the focus inside, the panel would hand it to the next
    // control of the window, "Sistema", whose exit starts an edit; the
    // description takes it below.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    setVisible(false);
    EditNome->clear();
    EditSenhaU->clear();
    // Re-enables the navigator and the first field and gives that field the focus, with the close
    // button as the Esc button.
    window_->ReadyForBrowsing();
    window_->EnableMainButtons();

    // SelectWorkstation reads this name back and looks up its workstation with it.
    SessionState.setUserName(candidate);
    // An empty database name means no workstation: the user is told and the window closes, with
    // loggedIn already set.
    if (SelectWorkstation().isEmpty()) {
        // EditNome was cleared above, but SelectWorkstation writes the session user name back into
        // it, so the message names that user.
        platform::showMessage(QStringLiteral("Não foi identificada uma área de trabalho para o usuáro ") +
                              asciiUpper(EditNome->text()));
        window_->CloseWindow();
    }
    usuarios.close();
}

QString TLoginPanel::SelectWorkstation() {
    // Cleared first, so a failed selection leaves no workstation behind.
    SessionState.workstation.clear();
    QString result;
    const QString user = SessionState.userName;
    EditNome->setText(user);
    sqlclient::ClientDataSet& estacoes = DM->Estacoes;
    // Closed before the command text changes, so the open below runs the new query.
    estacoes.close();
    // The quote doubled: a name with a quote stays one value.
    DM->SQLDS_Estacoes.setCommandText(
        QStringLiteral("Select ESTACAO, DATBASNAM, TIPO, ATCAIXA, ESVAZIAR, EMUSO, CAMINHOREQUISICAO, CAMINHOOM, "
                       "CAMINHOECF, CAMINHOSEQUENCIAL1, CAMINHO2, ROTULO1, ROTULO2, ROTULO3, ROTULO4, ROTULO5, "
                       "ROTULO6, USUARIO from ESTACOES where upper(USUARIO) = '") +
        sqlclient::escapeQuotes(asciiUpper(user)) + QStringLiteral("'"));
    estacoes.open();
    // With no row the owner is empty and the check below fails.
    const QString owner = estacoes.isEmpty() ? QString() : estacoes.fieldByName(QStringLiteral("USUARIO"))->asString();
    // The first row's USUARIO must equal the user apart from the case of a-z: user "ANA" matches a
    // row "ana".
    if (asciiUpper(owner) != asciiUpper(user) || estacoes.isEmpty()) {
        QString message = QStringLiteral("Não foi possível selecionar uma área de trabalho para o usuário ") + u'"';
        message += user;
        message += QStringLiteral("\". ");
        message += QStringLiteral("\r\r");
        message += QStringLiteral("Causas prováveis: ");
        message += QStringLiteral("\r\r");
        message += QStringLiteral("  1) Na tabela ") + u'"' + QStringLiteral("Estacoes.db") + u'"' +
                   QStringLiteral(" não foi incluída uma estação para o usuário ") + u'"';
        message += user;
        message += QStringLiteral("\".");
        message += QStringLiteral("\r");
        message += QStringLiteral("     Obs: Criar também a área de trabalho física (pasta C:\\Quintara\\InterfacXX) "
                                  "para este usuário.");
        message += QStringLiteral("\r");
        message += QStringLiteral("  --> Favor contactar o suporte técnico da VEX SISTEMAS <--");
        platform::showMessage(message);
        estacoes.close();
        return result;
    }
    // The setter keeps at most 2 characters of ESTACAO; the caller receives DATBASNAM.
    SessionState.setWorkstation(estacoes.fieldByName(QStringLiteral("ESTACAO"))->asString());
    result = estacoes.fieldByName(QStringLiteral("DATBASNAM"))->asString();
    window_->SetCaption(QStringLiteral("  CAD. DE FLORAIS  -  Usuário: ") + u'"' + user + u'"' +
                        QStringLiteral("   Estação: ") + SessionState.workstation);
    // The in-use mark is the suite's bookkeeping: when it cannot be written
    // the user is told why and the login goes on.
    try {
        estacoes.edit();
        estacoes.fieldByName(QStringLiteral("EMUSO"))->setAsString(QStringLiteral("S"));
        const QDateTime now = QDateTime::currentDateTime();
        estacoes.fieldByName(QStringLiteral("ATCAIXA"))
            ->setAsString(QStringLiteral("Ultima atividade: ") + now.toString(QStringLiteral("dd/MM/yy HH:mm:ss")));
        estacoes.post();
        // A positive count reports failed updates; only the first error's message is shown.
        if (estacoes.applyUpdates(0) > 0)
            platform::showMessage(estacoes.lastApplyErrors().front().message);
    } catch (const sqlclient::SqlError& e) {
        // Errors from edit, post or apply are shown, and the caller still receives the database
        // name.
        platform::showMessage(e.message());
    }
    estacoes.close();
    return result;
}
