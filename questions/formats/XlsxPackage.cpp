/*
 * Works out which parts of an .xlsx archive hold the worksheets, the shared strings and the
 * styles. The workbook's relationships are read first into a map from id to type and path; strings
 * and styles are picked from it by type, and each sheet element of the workbook is then looked up
 * by its id. Types are compared by their ending, so the transitional and strict forms both match.
 */
#include "questions/formats/XlsxPackage.h"

#include "questions/formats/SheetRefusal.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

namespace questions {

using namespace Qt::StringLiterals;

namespace {

struct Relation {
    QString type;
    QByteArray path;
};

// A relationship's target, relative to the workbook's folder unless it
// starts at the package's root.
QByteArray partPath(QStringView target) {
    // Percent escapes are decoded first. Then "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and "/xl/styles.xml" becomes "xl/styles.xml", since the archive
    // is asked for names without a leading slash.
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(target.toUtf8()));
    return QDir::cleanPath(decoded.startsWith(u'/') ? decoded.mid(1) : u"xl/"_s + decoded).toUtf8();
}

QHash<QString, Relation> workbookRelations(const ZipArchive& archive) {
    QHash<QString, Relation> relations;
    // Without relationships no sheet id can be resolved, so the package ends up with no sheets.
    if (!archive.contains("xl/_rels/workbook.xml.rels"))
        return relations;
    QXmlStreamReader xml(archive.read("xl/_rels/workbook.xml.rels"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value("TargetMode"_L1) != u"External")
            relations.insert(attributes.value("Id"_L1).toString(), {attributes.value("Type"_L1).toString(),
                                                                    partPath(attributes.value("Target"_L1))});
    }
    // atEnd() is also true after an error, so broken XML ends the loop quietly and shows only
    // here.
    if (xml.hasError())
        throw damagedSpreadsheet(u"связи частей таблицы .xlsx не читаются"_s);
    return relations;
}

// The relationship id of a sheet element: the one attribute named id in a
// namespace, transitional or strict.
QString relationId(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    return {};
}

} // namespace

XlsxPackage xlsxPackage(const ZipArchive& archive) {
    const QHash<QString, Relation> relations = workbookRelations(archive);
    XlsxPackage package;
    for (const Relation& relation : relations) {
        if (relation.type.endsWith(u"/sharedStrings"))
            package.sharedStrings = relation.path;
        else if (relation.type.endsWith(u"/styles"))
            package.styles = relation.path;
    }
    QXmlStreamReader xml(archive.read("xl/workbook.xml"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
            continue;
        // An unknown id gives an empty Relation, whose type fails the check below, so that sheet
        // is left out as a chart sheet is.
        const Relation relation = relations.value(relationId(xml.attributes()));
        if (relation.type.endsWith(u"/worksheet"))
            package.sheets.push_back({xml.attributes().value("name"_L1).toString(), relation.path});
    }
    if (xml.hasError())
        throw damagedSpreadsheet(u"список листов таблицы .xlsx не читается"_s);
    return package;
}

} // namespace questions
