#include "EntryValidator.h"

#include "platform/Win1252.h"

namespace dbcontrols {

EntryValidator::EntryValidator(QObject* parent) : QValidator(parent) {}

QValidator::State EntryValidator::validate(QString& input, int&) const {
    if (maxLength > 0 && input.size() > maxLength && input.size() > baseline)
        return Invalid;
    for (QChar c : input)
        if (accepts ? !accepts(c) : !platform::isWin1252(QString(c)))
            return Invalid;
    return Acceptable;
}

} // namespace dbcontrols
