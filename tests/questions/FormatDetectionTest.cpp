// looksLikeMoodleXml, looksLikeGift, looksLikeAiken: each knows its own format
// and none takes another's, nor a CSV table or JSON lines.
#include "questions/formats/Aiken.h"
#include "questions/formats/Gift.h"
#include "questions/formats/MoodleXml.h"

#include <gtest/gtest.h>

namespace {

// None stands for a text that no detector takes, which is the expected result for CSV, JSON lines
// and plain text.
enum Format { None, Xml, Gift, Aiken };

// Asks all three detectors about the same text, so one row of the table checks the format that
// should match and the two that should not.
Format detected(const QString& text) {
    const bool xml = questions::looksLikeMoodleXml(text);
    const bool gift = questions::looksLikeGift(text);
    const bool aiken = questions::looksLikeAiken(text);
    // The chain below stops at the first true flag, so without this count a text taken as both Xml
    // and Gift would come back as Xml and the overlap would go unseen.
    if (int(xml) + int(gift) + int(aiken) > 1)
        return Format(-1);
    return xml ? Xml : gift ? Gift : aiken ? Aiken : None;
}

TEST(FormatDetection, KnowsEachFormatAndNothingElse) {
    // The hard rows mix signs of two formats: braces inside an Aiken question or option stay
    // Aiken, and "{=a ~b}" inside a CSV cell or a JSON string is not Gift. For Aiken the lines
    // must run on without a gap from question to ANSWER, with options starting at A. Wrong
    // letters, such as Cyrillic ones or "ANSWER: 1", still count as Aiken, which lets readAiken
    // name the faulty line.
    const struct {
        const char* text;
        Format format;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n</quiz>\n", Xml},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- question: 0 -->\n<quiz><question "
         "type=\"category\"/></quiz>",
         Xml},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"b\">]>\n<quiz/>", Xml},
        {"<quiz>\n", Xml},
        {"<?xml version=\"1.0\"?>\n<html><quiz/></html>", None},
        {"Сколько бит в байте?{=8 ~4 ~16 ~2}", Gift},
        {"// комментарий\n\n$CATEGORY: $course$/top\n\nВопрос{=a ~b}", Gift},
        {"::Название::Вопрос\n{\n=a\n~b\n}", Gift},
        {"Земля круглая.{T}", Gift},
        {"Эссе.{}", Gift},
        {"Протокол {=HTTP ~FTP} отдаёт страницы.", Gift},
        {"Вопрос?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n", Aiken},
        {"\r\nВопрос?\r\nA) a\r\nB) b\r\nANSWER: B\r\n", Aiken},
        {"Что вернёт if (x) { return 1; }?\nA. 1\nB. 0\nANSWER: A", Aiken},
        {"Что выведет printf(\"{~}\")?\nA. {~}\nB. ничего\nANSWER: A", Aiken},
        {"Вопрос;A;B;C;D;Ответ\nСколько бит в байте?;8;4;16;2;A\n", None},
        {"level,question,a,b,c,d,key\n1,Сколько бит в байте?,8,4,16,2,1\n", None},
        {"level,question,a,b,c,d,key\n1,Что делает {=a ~b}?,8,4,16,2,1\n2,Ещё?,a,b,c,d,1\n", None},
        {"{\"level\":1,\"question\":\"Сколько бит "
         "{=8}?\",\"answers\":[\"8\",\"4\",\"16\",\"2\"],\"key\":1}\n",
         None},
        {"{}\n", None},
        {"Вопрос?\nA. a\nB. b\n\nANSWER: A", None},
        {"Вопрос?\nA. a\nещё текст\nB. b\nANSWER: A", None},
        {"Вопрос?\nB. a\nANSWER: B", None},
        {"A. a\nB. b\nANSWER: A", None},
        {"Вопрос?\nА. a\nБ. b\nANSWER: Б", Aiken},
        {"Вопрос?\nA. a\nANSWER: 1", Aiken},
        {"Просто текст\n", None},
        {"", None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detected(QString::fromUtf8(c.text)), c.format) << c.text;
}

} // namespace
