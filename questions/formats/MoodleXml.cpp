/*
 * Reads a quiz with one QXmlStreamReader handed down by reference: readMoodleXml finds the root,
 * readQuestion takes a <question> and readText the texts within it. Each helper must leave the
 * reader at the end of its element, since the caller's readNextStartElement goes on from there to
 * the next sibling. Questions and skips gather in a tally, but an XML error met on the way throws
 * them away for a single problem.
 */
#include "questions/formats/MoodleXml.h"

#include "questions/formats/MoodleText.h"
#include "questions/formats/QuestionTally.h"

#include <QXmlStreamReader>

namespace questions {

namespace {

// A question's or an answer's text, and whether a picture comes with it.
struct TextAndPicture {
    QString html;
    bool picture = false;
};

// The element's <text>, with any <file> in it taken for a picture; the rest,
// feedback too, is passed over.
TextAndPicture readText(QXmlStreamReader& xml) {
    TextAndPicture text;
    // Ends at the closing tag of the element the caller stands on, or at an XML error.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text")
            text.html = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else {
            text.picture = text.picture || xml.name() == u"file";
            xml.skipCurrentElement();
        }
    }
    text.picture = text.picture || showsPicture(text.html);
    return text;
}

// An empty string, as when <single> is missing, gives false, so the question counts as having one
// right answer.
bool allowsSeveral(const QString& single) {
    const QString value = single.trimmed();
    return value == u"false" || value == u"0";
}

// Reads one <question> to its end and hands it to the tally.
void readQuestion(QXmlStreamReader& xml, QuestionTally& tally) {
    // Taken now, because the reader moves on with every read.
    const int line = int(xml.lineNumber());
    const QString type = xml.attributes().value(QStringLiteral("type")).toString();
    if (type != u"multichoice") {
        xml.skipCurrentElement();
        if (type != u"category" && !xml.hasError())
            tally.skip(line, SkipReason::OtherType);
        return;
    }
    TextAndPicture question;
    QString single;
    std::vector<GradedAnswer> answers;
    // Set by the question text or any answer and never cleared, so one picture anywhere skips the
    // question.
    bool picture = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"questiontext") {
            question = readText(xml);
            picture = picture || question.picture;
        } else if (xml.name() == u"single") {
            single = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"answer") {
            // A fraction that is not a number gives 0: a wrong answer.
            const double percent = xml.attributes().value(QStringLiteral("fraction")).toDouble();
            // The fraction is read before this call, which moves the reader off the start tag and
            // its attributes.
            const TextAndPicture answer = readText(xml);
            picture = picture || answer.picture;
            answers.push_back({plainText(answer.html), percent});
        } else {
            xml.skipCurrentElement();
        }
    }
    // An error ends the loop just as the closing tag does, so the question may be half read;
    // readMoodleXml reports the error.
    if (xml.hasError())
        return;
    // One note at most for a question: with several answers allowed, a picture is not mentioned.
    if (allowsSeveral(single))
        tally.skip(line, SkipReason::SeveralAllowed);
    else if (picture)
        tally.skip(line, SkipReason::Picture);
    else
        tally.offer(line, plainText(question.html), answers);
}

ImportedQuestions refused(int line, const QString& text) {
    ImportedQuestions read;
    read.problems.push_back({line, text});
    return read;
}

} // namespace

bool looksLikeMoodleXml(QStringView text) {
    QXmlStreamReader xml(text.toString());
    // atEnd() also turns true on an error, so text that is not XML ends the loop and gives false.
    // What follows the first element is not read.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == u"quiz";
    return false;
}

ImportedQuestions readMoodleXml(QStringView text) {
    QXmlStreamReader xml(text.toString());
    // Up to the first element: a DOCTYPE can only come before it.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement)
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return refused(int(xml.lineNumber()),
                           QStringLiteral("в файле есть объявление DOCTYPE, а Moodle его не пишет: "
                                          "выгрузите вопросы из Moodle заново"));
    // An error before the root is let through to the check after the loop, which calls the file
    // damaged rather than not Moodle XML.
    if (!xml.hasError() && xml.name() != u"quiz")
        return refused(int(xml.lineNumber()),
                       QStringLiteral("это не Moodle XML: нет элемента <quiz> — "
                                      "выгрузите вопросы из Moodle в формате Moodle XML"));
    QuestionTally tally;
    while (!tally.stopped() && xml.readNextStartElement()) {
        if (xml.name() == u"question")
            readQuestion(xml, tally);
        else
            xml.skipCurrentElement();
    }
    // The questions read so far are dropped. If the tally stopped the loop first, the markup past
    // that point was not read and its errors do not show.
    if (xml.hasError())
        return refused(int(xml.lineNumber()),
                       QStringLiteral("файл Moodle XML повреждён: здесь нарушена разметка XML — "
                                      "выгрузите вопросы из Moodle заново"));
    return std::move(tally).result();
}

} // namespace questions
