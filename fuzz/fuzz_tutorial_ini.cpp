// c:\quintara\Tutorial.ini: any bytes are read without harm, and the file
// written for any geometry reads back as that geometry, whatever the file
// held before it.

#include "FuzzSupport.h"
#include "manual/TutorialIni.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const TutorialIniValues read = ParseTutorialIni(contents);

    // Four whole numbers from the input's first bytes; the values read fill
    // in where the input is too short.
    int numbers[4] = {read.top.value_or(200), read.left.value_or(300), read.height.value_or(272),
                      read.width.value_or(513)};
    std::memcpy(numbers, data, std::min(size, sizeof numbers));
    const QByteArray file = FormatTutorialIni(numbers[0], numbers[1], numbers[2], numbers[3]);
    FUZZ_CHECK(file.count("\r\n") == 6 && file.endsWith("\r\n"));
    const TutorialIniValues back = ParseTutorialIni(file);
    FUZZ_CHECK(back.top == numbers[0] && back.left == numbers[1]);
    FUZZ_CHECK(back.height == numbers[2] && back.width == numbers[3]);
    // A file written after the one read keeps its meaning when appended to it:
    // the last line of a label wins.
    const TutorialIniValues appended = ParseTutorialIni(contents + "\n" + file);
    FUZZ_CHECK(appended.top == numbers[0] && appended.width == numbers[3]);
    return 0;
}
