// c:\quintara\CaminhoGDS.txt: any bytes give a folder of at most 100
// characters taken from the start of the first line, without its line end,
// and a client library of at most 109 characters ending in "GDS32.DLL".

#include "FuzzSupport.h"
#include "data/ClientLibraryFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QString folder = ClientLibraryFolderIn(file);

    FUZZ_CHECK(folder.size() <= 100);
    FUZZ_CHECK(!folder.contains(u'\n'));
    // The folder's bytes are where the file starts: nothing lost or changed.
    FUZZ_CHECK(bytes.startsWith(platform::toWin1252(folder)));
    if (folder.size() < 100)
        FUZZ_CHECK(!folder.endsWith(u'\r'));

    if (folder.isEmpty())
        return 0;
    const QString library = ClientLibraryPath(folder);
    const bool separated = folder.endsWith(u'\\') || folder.size() == 100;
    FUZZ_CHECK(library == folder + (separated ? QString() : QStringLiteral("\\")) + QStringLiteral("GDS32.DLL"));
    FUZZ_CHECK(library.size() <= 109);
    return 0;
}
