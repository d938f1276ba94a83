/*
 * Reads and writes the small fixed-layout text file that keeps the manual window's place and size.
 * ParseTutorialIni picks the four labelled numbers out of the raw bytes, and ReadTutorialIni fills
 * gaps with TManualPlace's defaults. FormatTutorialIni builds the whole file, which
 * WriteTutorialIni stores through a QSaveFile so the file is only replaced on commit.
 */
#include "TutorialIni.h"

#include "config/ConfigError.h"
#include "config/StrictInteger.h"
#include "platform/Win1252.h"
#include "platform/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QList>

namespace {

constexpr qsizetype LabelLength = 23;
// Character 25 counted from one is index 24; index 23 holds the space FormatTutorialIni writes
// after the label.
constexpr qsizetype ValueColumn = 25;

const char TopLabel[] = "MARGEM SUPERIOR.......:";
const char LeftLabel[] = "MARGEM ESQUERDA.......:";
const char HeightLabel[] = "ALTURA................:";
const char WidthLabel[] = "LARGURA...............:";

std::optional<int> wholeNumber(const QByteArray& text) {
    try {
        return config::strictToInt(platform::fromWin1252(text));
    } catch (const config::ConversionError&) {
        return std::nullopt;
    }
}

// At least three digits, the sign before them: 5 is "005", -5 is "-005".
QByteArray number(int value) {
    // Widened before negating, so the lowest int does not overflow: -5 gives "005" and then
    // "-005", and 1234 stays "1234".
    const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
    QByteArray digits = QByteArray::number(magnitude).rightJustified(3, '0');
    return value < 0 ? '-' + digits : digits;
}

} // namespace

TutorialIniValues ParseTutorialIni(const QByteArray& contents) {
    TutorialIniValues values;
    const struct {
        const char* label;
        std::optional<int> TutorialIniValues::*field;
    } lines[] = {{TopLabel, &TutorialIniValues::top},
                 {LeftLabel, &TutorialIniValues::left},
                 {HeightLabel, &TutorialIniValues::height},
                 {WidthLabel, &TutorialIniValues::width}};
    // Splitting on LF alone leaves a trailing CR on CR LF lines, removed next.
    for (QByteArray line : contents.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line shorter than 23 characters yields a shorter label and matches nothing.
        const QByteArray label = line.left(LabelLength);
        for (const auto& known : lines)
            if (label == known.label)
                values.*(known.field) = wholeNumber(line.mid(ValueColumn - 1));
    }
    return values;
}

QByteArray FormatTutorialIni(int top, int left, int height, int width) {
    const QByteArray end = "\r\n";
    // The rule is 29 '=' characters, the length of the title.
    return "POSICAO E FORMATO DO TUTORIAL" + end + QByteArray(29, '=') + end +    //
           TopLabel + (' ' + number(top)) + end + LeftLabel + (' ' + number(left)) + end +
           HeightLabel + (' ' + number(height)) + end + WidthLabel + (' ' + number(width)) + end;
}

QString TutorialIniPath() {
    return platform::localPath(QStringLiteral("c:\\quintara\\Tutorial.ini"));
}

std::optional<TManualPlace> ReadTutorialIni() {
    QFile file(TutorialIniPath());
    // Only a missing file gives nullopt; one that exists but cannot be opened gives the defaults,
    // so FormActivate does not rewrite it.
    if (!file.exists())
        return std::nullopt;
    TManualPlace place;
    if (!file.open(QIODevice::ReadOnly))
        return place;
    const TutorialIniValues values = ParseTutorialIni(file.readAll());
    place.top = values.top.value_or(place.top);
    place.left = values.left.value_or(place.left);
    place.height = values.height.value_or(place.height);
    place.width = values.width.value_or(place.width);
    return place;
}

bool WriteTutorialIni(const TManualPlace& place) {
    const QString path = TutorialIniPath();
    // The folder is created first, since QSaveFile does not create missing directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(FormatTutorialIni(place.top, place.left, place.height, place.width));
    // commit also reports a failed write, so the ignored result of write still shows up here.
    return file.commit();
}
