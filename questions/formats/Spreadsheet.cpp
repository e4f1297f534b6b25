/*
 * Tells what a zip archive holds and reads a spreadsheet out of it. sheetsOf goes from opening to
 * kind, to declared size, to the reader for that kind, and each step relies on the one before.
 * Refusals travel as SheetRefusal exceptions until readWorkbook turns them into a problem text
 * with no sheets. zipKindOf uses the same kindOf, so both agree on what a file is.
 */
#include "questions/formats/Spreadsheet.h"

#include "questions/formats/OdsReader.h"
#include "questions/formats/SheetLimits.h"
#include "questions/formats/SheetRefusal.h"
#include "questions/formats/XlsxReader.h"
#include "questions/formats/ZipArchive.h"

#include <new>

namespace questions {

namespace {

// An OpenDocument file names its kind in a tiny first entry.
QByteArray openDocumentType(const ZipArchive& archive) {
    constexpr qint64 longestType = 64;
    // An entry without a declared size counts as 65 and fails like one that is too long. The
    // longest type compared below has 55 characters, so 64 is enough.
    if (archive.declaredSize("mimetype").value_or(longestType + 1) > longestType)
        return {};
    try {
        return archive.read("mimetype");
    } catch (const SheetRefusal&) {
        // An unreadable entry only leaves the kind unknown. zipKindOf catches nothing, so a
        // refusal let through here would reach its caller.
        return {};
    }
}

ZipKind kindOf(const ZipArchive& archive) {
    // The Office kinds are told by entry names alone; only when both are absent is anything
    // unpacked.
    if (archive.contains("xl/workbook.xml"))
        return ZipKind::Xlsx;
    if (archive.contains("word/document.xml"))
        return ZipKind::WordDocument;
    const QByteArray type = openDocumentType(archive);
    if (type == "application/vnd.oasis.opendocument.spreadsheet" ||
        type == "application/vnd.oasis.opendocument.spreadsheet-template")
        return ZipKind::Ods;
    // OpenDocument text shares the kind of .docx because both get the same refusal.
    if (type == "application/vnd.oasis.opendocument.text" ||
        type == "application/vnd.oasis.opendocument.text-template")
        return ZipKind::WordDocument;
    return ZipKind::OtherArchive;
}

std::vector<Sheet> sheetsOf(QByteArrayView bytes) {
    const std::unique_ptr<ZipArchive> archive = ZipArchive::open(bytes);
    // The zip signature separates a broken archive, reported as damaged, from a file that never
    // was one.
    if (!archive && bytes.startsWith("PK"))
        throw damagedSpreadsheet(QStringLiteral("архив, в котором хранится таблица, не открывается"));
    if (!archive)
        throw SheetRefusal{
            QStringLiteral("файл не похож на таблицу .xlsx или .ods: сохраните вопросы в одном из этих "
                           "форматов")};
    const ZipKind kind = kindOf(*archive);
    if (kind == ZipKind::WordDocument)
        throw SheetRefusal{
            QStringLiteral("это текстовый документ, а не таблица: сохраните вопросы в таблице .xlsx "
                           "или .ods")};
    if (kind == ZipKind::OtherArchive)
        throw SheetRefusal{
            QStringLiteral("в архиве нет таблицы .xlsx или .ods: сохраните вопросы в одном из этих "
                           "форматов")};
    // This has to precede the readers, which do the unpacking. A declared total of exactly
    // 52,428,800 bytes still passes.
    if (archive->declaredUnpackedSize(kMaxUnpackedBytes + 1) > kMaxUnpackedBytes)
        throw unpacksTooLarge();
    // The other kinds have thrown by now, so what is not Xlsx is Ods.
    std::vector<Sheet> sheets = kind == ZipKind::Xlsx ? readXlsx(*archive) : readOds(*archive);
    // A spreadsheet has a sheet at least.
    if (sheets.empty())
        throw damagedSpreadsheet(QStringLiteral("в нём не нашлось ни одного листа"));
    return sheets;
}

} // namespace

ZipKind zipKindOf(QByteArrayView bytes) {
    const std::unique_ptr<ZipArchive> archive = ZipArchive::open(bytes);
    return archive ? kindOf(*archive) : ZipKind::NotZip;
}

Workbook readWorkbook(QByteArrayView bytes) {
    try {
        return {sheetsOf(bytes), {}};
    } catch (const SheetRefusal& refusal) {
        // Sheets read before the refusal are dropped, so a workbook never carries both a problem
        // and half its rows.
        return {{}, refusal.reason};
    } catch (const std::bad_alloc&) {
        return {{},
                QStringLiteral("не хватило памяти, чтобы прочитать таблицу: закройте другие программы и "
                               "попробуйте снова")};
    }
}

} // namespace questions
