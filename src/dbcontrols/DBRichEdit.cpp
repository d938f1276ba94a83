#include "DBRichEdit.h"

#include "EntryValidator.h"
#include "FieldLink.h"
#include "FieldText.h"
#include "platform/Beep.h"
#include "platform/Messages.h"
#include "sqlclient/Field.h"
#include "sqlclient/SqlError.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTextOption>

namespace dbcontrols {

namespace {

QString shownText(QString stored) {
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(u'\r', u'\n');
    return stored;
}

} // namespace

DBRichEdit::DBRichEdit(QWidget* parent) : QTextEdit(parent), link_(new FieldLink(this)) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    link_->onDataChange = [this] { showField(); };
    link_->onEditingChange = [this] { updateReadOnly(); };
    link_->onUpdateData = [this] { link_->field()->setAsString(text()); };
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!loading_ && link_)
            link_->setModified();
        run(onChange);
    });
    updateReadOnly();
}

// The link goes first, so that nothing the data source says while the
// widget is being torn down reaches it.
DBRichEdit::~DBRichEdit() {
    delete link_;
    link_ = nullptr;
}

void DBRichEdit::setDataSource(sqlclient::DataSource* source) {
    link_->setDataSource(source);
}

sqlclient::DataSource* DBRichEdit::dataSource() const {
    return link_->dataSource();
}

void DBRichEdit::setDataField(const QString& name) {
    link_->setFieldName(name);
}

QString DBRichEdit::dataField() const {
    return link_->fieldName();
}

sqlclient::Field* DBRichEdit::field() const {
    return link_->field();
}

QString DBRichEdit::text() const {
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void DBRichEdit::setText(const QString& text) {
    setPlainText(shownText(text));
    if (link_->editing())
        link_->updateRecord();
}

void DBRichEdit::setTextAlignment(Qt::Alignment alignment) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

Qt::Alignment DBRichEdit::textAlignment() const {
    return document()->defaultTextOption().alignment();
}

void DBRichEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateReadOnly();
}

bool DBRichEdit::modified() const {
    return link_->modified();
}

void DBRichEdit::updateRecord() {
    link_->updateRecord();
}

void DBRichEdit::updateReadOnly() {
    const bool locked = readOnly_ || !link_->editing() || !link_->canModify();
    if (locked == QTextEdit::isReadOnly())
        return;
    QTextEdit::setReadOnly(locked);
    if (locked) // the keyboard still moves through the text
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void DBRichEdit::showField() {
    QString t;
    if (sqlclient::Field* f = link_->field())
        t = shownText(f->asString());
    if (t == toPlainText())
        return; // keeps the cursor and the selection where they are
    loading_ = true;
    setPlainText(t);
    loading_ = false;
}

void DBRichEdit::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    QKeyEvent* ev = key.event;
    const QChar c = key.typed;
    // A key may bring several characters at once (one outside the basic
    // plane comes as two halves): each must be one the field holds.
    const QString brought = !c.isNull() ? QString(c) : ev->text().size() > 1 ? ev->text() : QString();
    if (!brought.isEmpty() && brought[0].unicode() >= 32) {
        sqlclient::Field* f = link_->field();
        if (!f || !acceptsText(*f, brought)) {
            if (f)
                platform::beep();
            e->accept();
            return;
        }
    }
    const bool changes = changesText(ev, c) || c == u'\r';
    if (changes && (readOnly_ || !link_->edit())) {
        e->accept(); // nothing can change: the key goes nowhere
        return;
    }
    QTextEdit::keyPressEvent(ev);
    e->setAccepted(ev->isAccepted());
}

// A paste or a drop brings plain text: its lines and tabs are kept, other
// control characters left out, and so is (with a beep) what the field
// cannot hold, the rest inserted.
void DBRichEdit::insertFromMimeData(const QMimeData* source) {
    sqlclient::Field* f = link_->field();
    if (!source->hasText() || !f)
        return;
    QString kept;
    bool refused = false;
    for (QChar ch : shownText(source->text())) {
        if (ch == u'\n' || ch == u'\t')
            kept += ch;
        else if (isControl(ch))
            continue;
        else if (acceptsChar(*f, ch))
            kept += ch;
        else
            refused = true;
    }
    if (refused)
        platform::beep();
    if (!kept.isEmpty()) {
        textCursor().insertText(kept);
        ensureCursorVisible();
    }
}

void DBRichEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QTextEdit::contextMenuEvent(e);
}

bool DBRichEdit::controlExiting() {
    try {
        link_->updateRecord();
    } catch (const sqlclient::SqlError& error) {
        setFocus(Qt::OtherFocusReason);
        platform::showError(error.message());
        return false;
    }
    return true;
}

} // namespace dbcontrols
