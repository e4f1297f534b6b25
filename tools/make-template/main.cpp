// make-template OUT.xlsx: writes the authors' template, a sheet "Вопросы" of example
// questions without a level column, which authors overwrite with their own.
#include "make-template/TemplateQuestions.h"
#include "questions/formats/XlsxWriter.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-template OUT.xlsx\n", stderr);
        return 2;
    }
    QString why;
    const std::optional<QByteArray> bytes =
        questions::xlsxOf(questions::sheetOf(make_template::templateQuestions()), &why);
    QSaveFile file(QFile::decodeName(argv[1]));
    if (bytes && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit())
        return 0;
    if (bytes)
        why = file.errorString();
    std::fprintf(stderr, "make-template: %s: %s\n", argv[1], why.toUtf8().constData());
    return 1;
}
