// readMoodleXml: the multiple-choice questions of a Moodle XML export, the rest
// skipped with one warning per reason, and a file that cannot be read refused.
#include "questions/formats/MoodleXml.h"
#include "ImportPrinting.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using questions::ImportedQuestion;
using questions::ImportNote;
using questions::readMoodleXml;

// A quiz whose questions, one per line, start on line 3.
QString quiz(const char* questions) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n%1\n</quiz>\n")
        .arg(QString::fromUtf8(questions));
}

// Covers two ways of storing HTML in XML, CDATA and escaped markup, and a question with no single
// element, which is taken as single choice.
TEST(MoodleXml, TakesASingleChoiceWithItsTextsPlain) {
    // The line breaks inside the raw string count as lines of the file. The escaped answer is
    // decoded twice: XML turns "&lt;p&gt;SMTP &amp;amp; POP3&lt;/p&gt;" into "<p>SMTP &amp;
    // POP3</p>", and the HTML step then gives "SMTP & POP3".
    const auto read = readMoodleXml(
        quiz(R"(<question type="category"><category><text>$course$/top</text></category></question>
<question type="multichoice">
  <name><text>Название не нужно</text></name>
  <questiontext format="html"><text><![CDATA[<p>Какой протокол <b>отдаёт</b>&nbsp;веб-страницы?</p>]]></text></questiontext>
  <generalfeedback format="html"><text>Общий отзыв</text></generalfeedback>
  <single>true</single>
  <answer fraction="0" format="html"><text>&lt;p&gt;SMTP &amp;amp; POP3&lt;/p&gt;</text><feedback><text>нет</text></feedback></answer>
  <answer fraction="100.0000000" format="html"><text>HTTP</text></answer>
  <answer fraction="-33.33333" format="html"><text>FTP</text></answer>
  <answer fraction="0" format="html"><text>SSH</text></answer>
</question>
<question type="multichoice"><questiontext format="plain_text"><text>Без single</text></questiontext><answer fraction="0"><text>1</text></answer><answer fraction="0"><text>2</text></answer><answer fraction="0"><text>3</text></answer><answer fraction="100"><text>4</text></answer></question>)"));
    const std::vector<ImportedQuestion> expected = {
        {4,
         QStringLiteral("Какой протокол отдаёт веб-страницы?"),
         {QStringLiteral("SMTP & POP3"), QStringLiteral("HTTP"), QStringLiteral("FTP"),
          QStringLiteral("SSH")},
         2},
        {14,
         QStringLiteral("Без single"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
         4},
    };
    EXPECT_EQ(read.questions, expected);
    // The fraction -33.33333 is below zero, so it is plainly wrong and raises no note about
    // partial credit; the category raises none either.
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_TRUE(read.problems.empty());
}

// The weights 50 and 33.3 make two partial answers in one question, and the note counts the
// question once.
TEST(MoodleXml, TakesPartialCreditAsWrongWithAWarning) {
    const auto read = readMoodleXml(quiz(
        R"(<question type="multichoice"><questiontext><text>Q</text></questiontext><answer fraction="50"><text>a</text></answer><answer fraction="100"><text>b</text></answer><answer fraction="33.3"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)"));
    ASSERT_EQ(read.questions.size(), 1u);
    // The key follows the fraction of 100, here on the second answer, and not the first answer
    // with a positive fraction.
    EXPECT_EQ(read.questions[0].key, 2);
    EXPECT_EQ(read.warnings,
              (std::vector<ImportNote>{
                  {0, QStringLiteral("в 1 вопросе ответы с частичной оценкой засчитаны неверными: "
                                     "в игре верен только ответ на 100 % (строка 3)")}}));
}

// Each row: one question on line 3 that the game cannot play, and its warning's reason.
TEST(MoodleXml, SkipsWhatTheGameCannotPlay) {
    // Also the reason for a question element with no type attribute: it is not assumed to be
    // multiple choice.
    const QString otherType =
        QStringLiteral("в игре только выбор одного ответа из четырёх, а это вопросы другого типа");
    // The rows try both sides of four, with three answers and with five.
    const QString count = QStringLiteral("в игре у вопроса четыре ответа, а здесь другое число");
    // One reason covers both failures: the best fraction being 90, so that no answer is right, and
    // two answers of 100.
    const QString right =
        QStringLiteral("верным (на 100 %) должен быть ровно один ответ, а здесь ни одного или несколько");
    // A picture may show up as an img tag in the text or as a file element beside it. The rows try
    // a file both in the question and in an answer, where the text alone gives no hint of it.
    const QString picture = QStringLiteral(
        "с картинкой: в игре картинки не показываются — уберите картинку или опишите её словами");
    // Decided by the single element, not by the fractions: the row with " 0 " has exactly one
    // answer of 100 and is still skipped. That row also shows that 0 counts as false and that
    // blanks around it are ignored.
    const QString several = QStringLiteral("можно выбрать несколько ответов, а в игре верный ответ один "
                                           "— поставьте в Moodle «только один ответ»");
    // Many rows leave out the question text, because the reason must be found from the type, the
    // single element, the files or the answers. A row should break one rule at a time; with two
    // broken, the test would depend on which the reader checks first.
    const struct {
        const char* question;
        QString reason;
    } cases[] = {
        {R"(<question type="truefalse"><questiontext><text>Q</text></questiontext><answer fraction="100"><text>true</text></answer></question>)",
         otherType},
        {R"(<question type="shortanswer"><answer fraction="100"><text>a</text></answer></question>)",
         otherType},
        {R"(<question type="matching"><subquestion><text>a</text><answer><text>b</text></answer></subquestion></question>)",
         otherType},
        {R"(<question type="essay"><questiontext><text>Q</text></questiontext></question>)", otherType},
        {R"(<question type="numerical"><answer fraction="100"><text>3</text></answer></question>)",
         otherType},
        {R"(<question type="description"><questiontext><text>Q</text></questiontext></question>)", otherType},
        {R"(<question type="multianswer"><questiontext><text>{1:MC:=a~b~c~d}</text></questiontext></question>)",
         otherType},
        {R"(<question><questiontext><text>без типа</text></questiontext></question>)", otherType},
        {R"(<question type="multichoice"><single>false</single><answer fraction="50"><text>a</text></answer><answer fraction="50"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         several},
        {R"(<question type="multichoice"><single> 0 </single><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         several},
        {R"(<question type="multichoice"><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer></question>)",
         count},
        {R"(<question type="multichoice"><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer><answer fraction="0"><text>e</text></answer></question>)",
         count},
        {R"(<question type="multichoice"><answer fraction="90"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         right},
        {R"(<question type="multichoice"><answer fraction="100"><text>a</text></answer><answer fraction="100"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         right},
        {R"(<question type="multichoice"><questiontext><text><![CDATA[<p>Что это? <img src="@@PLUGINFILE@@/a.png"></p>]]></text></questiontext><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         picture},
        {R"(<question type="multichoice"><questiontext><text>Q</text><file name="a.png" encoding="base64">AAAA</file></questiontext><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         picture},
        {R"(<question type="multichoice"><answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text><file name="b.png">AAAA</file></answer><answer fraction="0"><text>c</text></answer><answer fraction="0"><text>d</text></answer></question>)",
         picture},
    };
    for (const auto& c : cases) {
        const auto read = readMoodleXml(quiz(c.question));
        EXPECT_TRUE(read.questions.empty()) << c.question;
        // Compared as a whole vector, so a question skipped for one reason must not be reported
        // under a second.
        EXPECT_EQ(read.warnings,
                  (std::vector<ImportNote>{
                      {0, QStringLiteral("пропущено: 1 вопрос — %1 (строка 3)").arg(c.reason)}}))
            << c.question;
        // A skipped question is valid Moodle that the game cannot use, so it is a warning;
        // problems are kept for what cannot be read.
        EXPECT_TRUE(read.problems.empty()) << c.question;
    }
}

TEST(MoodleXml, CountsTheSkippedOfOneReasonInOneWarning) {
    const auto read = readMoodleXml(quiz(R"(<question type="truefalse"/>
<question type="category"><category><text>$course$/top</text></category></question>
<question type="essay"/>
<question type="multichoice"><answer fraction="100"><text>a</text></answer></question>
<question type="matching"/>)"));
    EXPECT_EQ(
        read.warnings,
        (std::vector<ImportNote>{
            {0, QStringLiteral("пропущено: 3 вопроса — в игре только выбор одного ответа из четырёх, а это "
                               "вопросы другого типа (строки 3, 5, 7)")},
            {0, QStringLiteral("пропущено: 1 вопрос — в игре у вопроса четыре ответа, а здесь другое число "
                               "(строка 6)")}}));
}

// Each row: a file that is not a readable Moodle XML, and the line of its one problem.
TEST(MoodleXml, RefusesAFileItCannotRead) {
    // One message serves a wrong closing tag, a file cut short, an undeclared entity, a text that
    // is not XML and an empty file. The line is what tells them apart.
    const QString broken =
        QStringLiteral("файл Moodle XML повреждён: здесь нарушена разметка XML — выгрузите "
                       "вопросы из Moodle заново");
    // For well-formed XML with another root element. The line is that of the root, so the html row
    // gives 2.
    const QString notQuiz =
        QStringLiteral("это не Moodle XML: нет элемента <quiz> — выгрузите вопросы из Moodle в "
                       "формате Moodle XML");
    const struct {
        const char* text;
        ImportNote problem;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<quiz>\n<question "
         "type=\"multichoice\">\n<questiontext><text>Q</questiontext>\n"
         "</question>\n</quiz>\n",
         {4, broken}},
        {"<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"truefalse\">\n", {4, broken}},
        {"<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"essay\"/>\n<text>&nbsp;</text>\n</quiz>\n",
         {4, broken}},
        {"Вопрос;A;B;C;D;Ответ\n", {1, broken}},
        {"", {1, broken}},
        {"<?xml version=\"1.0\"?>\n<html><body/></html>\n", {2, notQuiz}},
    };
    for (const auto& c : cases) {
        const auto read = readMoodleXml(QString::fromUtf8(c.text));
        EXPECT_EQ(read.problems, std::vector<ImportNote>{c.problem}) << c.text;
        // A broken file gives nothing at all, not the part before the error, so a user never
        // imports half a file unnoticed.
        EXPECT_TRUE(read.questions.empty()) << c.text;
        // The third row has a complete essay question before its error. On its own it would give a
        // warning, so this shows that notes gathered earlier are dropped too.
        EXPECT_TRUE(read.warnings.empty()) << c.text;
    }
}

// Entities declared in a DOCTYPE would be expanded by the XML reader (internal
// ones up to its limit per entity, which still lets a file grow a thousandfold):
// any DOCTYPE is refused before a single entity is read.
TEST(MoodleXml, RefusesADoctypeBeforeExpandingAnything) {
    QString laughs = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY l0 \"ха\">\n");
    // Each level is ten references to the one below, so l1 stands for 10 copies of l0 and l9 for
    // 10^9, two billion letters from a file of under a thousand characters. The first arg fills
    // the entity's number and the second its value.
    for (int level = 1; level <= 9; ++level)
        laughs += QStringLiteral("<!ENTITY l%1 \"%2\">\n")
                      .arg(level)
                      .arg(QStringLiteral("&l%1;").arg(level - 1).repeated(10));
    laughs += QStringLiteral(
        "]>\n<quiz><question type=\"multichoice\"><questiontext><text>&l9;</text></questiontext>"
        "</question></quiz>\n");
    // An external entity names a file on the user's machine. It must get the same refusal as the
    // internal ones, so the DOCTYPE itself is what counts and not the kind of entity in it.
    const QString external =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY f SYSTEM "
                       "\"file:///etc/passwd\">\n]>\n<quiz><question type=\"multichoice\">"
                       "<questiontext><text>&f;</text></questiontext></question></quiz>\n");
    // Just the text is used below; the 0 is replaced by the line expected for each file.
    const ImportNote doctype{
        0, QStringLiteral("в файле есть объявление DOCTYPE, а Moodle его не пишет: выгрузите "
                          "вопросы из Moodle заново")};
    QElapsedTimer timer;
    timer.start();
    const auto readLaughs = readMoodleXml(laughs);
    // Measured before the other checks, so it covers the one call. Building two billion letters
    // would not fit into a second.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(readLaughs.problems, (std::vector<ImportNote>{{13, doctype.text}}));
    EXPECT_EQ(readMoodleXml(external).problems, (std::vector<ImportNote>{{4, doctype.text}}));
}

} // namespace
