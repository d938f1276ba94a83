// QUINTARA.INI: any bytes are read without harm. A screen colour that is
// not a whole number stops the reading with the conversion error, as it
// should; nothing else may be raised. Every text kept fits its field and
// starts with no blank.

#include "FuzzSupport.h"
#include "config/ConfigError.h"
#include "config/QuintaraIni.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetSystemSettings();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    try {
        config::readSettings(file, QStringLiteral("QUINTARA.INI"));
    } catch (const config::ConversionError&) {
        // The colour line that is not a number; the lines before it count.
    }

    for (const config::IniTextSetting& setting : config::iniTextSettings()) {
        const QString& value = SystemSettings.*(setting.field);
        const qsizetype capacity = setting.capacity > 0 ? setting.capacity : 60;
        FUZZ_CHECK(value.size() <= capacity);
        // Trimmed, then cut to the field: a cut may end on a blank.
        FUZZ_CHECK(!value.startsWith(u' '));
        if (value.size() < capacity)
            FUZZ_CHECK(!value.endsWith(u' '));
        FUZZ_CHECK(!value.contains(u'\n'));
    }
    return 0;
}
