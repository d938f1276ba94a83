#include "TutorialIni.h"

#include "platform/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kTop = QStringLiteral("MARGEM SUPERIOR.......:");
const QString kLeft = QStringLiteral("MARGEM ESQUERDA.......:");
const QString kHeight = QStringLiteral("ALTURA................:");
const QString kWidth = QStringLiteral("LARGURA...............:");

// At least three digits, the sign before them: 5 is 005, -5 is -005.
QString padded(int value) {
    const QString digits = QString::number(qAbs(qint64(value))).rightJustified(3, u'0');
    return value < 0 ? u'-' + digits : digits;
}

} // namespace

QString TutorialIniPath() {
    return platform::localPath(QStringLiteral("c:\\quintara\\Tutorial.ini"));
}

std::optional<TManualPlace> ReadTutorialIni() {
    QFile file(TutorialIniPath());
    if (!file.exists())
        return std::nullopt;
    TManualPlace place;
    if (!file.open(QIODevice::ReadOnly))
        return place;
    const TManualPlace defaults;
    const std::pair<const QString&, int TManualPlace::*> numbers[] = {
        {kTop, &TManualPlace::top},
        {kLeft, &TManualPlace::left},
        {kHeight, &TManualPlace::height},
        {kWidth, &TManualPlace::width},
    };
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        for (const auto& [label, member] : numbers) {
            if (line.left(23) != label)
                continue;
            bool ok = false;
            const int value = line.mid(24).trimmed().toInt(&ok);
            place.*member = ok ? value : defaults.*member;
        }
    }
    return place;
}

bool WriteTutorialIni(const TManualPlace& place) {
    const QString path = TutorialIniPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral("POSICAO E FORMATO DO TUTORIAL\r\n"
                                        "=============================\r\n") +
                         kTop + u' ' + padded(place.top) + QStringLiteral("\r\n") + kLeft + u' ' + padded(place.left) +
                         QStringLiteral("\r\n") + kHeight + u' ' + padded(place.height) + QStringLiteral("\r\n") +
                         kWidth + u' ' + padded(place.width) + QStringLiteral("\r\n");
    file.write(text.toLatin1());
    return file.commit();
}
