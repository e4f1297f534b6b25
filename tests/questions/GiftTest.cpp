// readGift: GIFT's multiple-choice questions, its other question types skipped
// with one warning per reason, and a question it cannot read a problem.
#include "questions/formats/Gift.h"
#include "ImportPrinting.h"

#include <gtest/gtest.h>

namespace {

using import_tests::utf8;

using questions::ImportedQuestion;
using questions::ImportNote;
using questions::readGift;

// Each row: a file of one question and the question taken from it.
TEST(Gift, TakesAMultipleChoiceQuestion) {
    // These rows must be read without a warning. That includes a negative weight such as
    // "~%-50%b", which is simply a wrong answer, while a positive partial weight would add a
    // warning.
    const struct {
        const char* text;
        int line;
        // The text without its "::title::" and format marker, with HTML made plain and escapes
        // undone. An escaped "\n" becomes a space, which merges with the one before it. When text
        // follows the closing brace, the answers' place is shown as "_____", so the sentence still
        // reads as one with a gap.
        const char* question;
        // Feedback after "#" and the general feedback after "####" are cut off: "=да#Верно!" gives
        // "да". An answer may carry a format marker of its own, as "=[html]<b>d</b>" does, and an
        // escaped "\=" or "\~" does not start a new answer.
        std::array<const char*, 4> answers;
        // The place of the "=" answer counted from 1: "~80 ~21 =443 ~25" gives 3.
        int key;
    } cases[] = {
        {"Сколько бит в байте? {=8 ~4 ~16 ~2}", 1, "Сколько бит в байте?", {"8", "4", "16", "2"}, 1},
        {"// комментарий\n$CATEGORY: $course$/top/Сети\n\n// ещё\n::Порт::Порт "
         "HTTPS?{\n\t~80\n\t~21\n\t=443\n\t~25\n}\n",
         5,
         "Порт HTTPS?",
         {"80", "21", "443", "25"},
         3},
        {"::Протокол::[html]<p>Какой протокол&nbsp;<b>отдаёт</b> страницы?</p>{~SMTP =HTTP ~FTP ~SSH}",
         1,
         "Какой протокол отдаёт страницы?",
         {"SMTP", "HTTP", "FTP", "SSH"},
         2},
        {"[markdown]Выберите верное {~a ~b ~c =[html]<b>d</b>}",
         1,
         "Выберите верное",
         {"a", "b", "c", "d"},
         4},
        {"Что значат \\{ \\} \\= \\~ \\# \\: \\\\ и \\n?{=a\\=b ~c\\~d ~e\\#f ~\\{g\\}}",
         1,
         "Что значат { } = ~ # : \\ и ?",
         {"a=b", "c~d", "e#f", "{g}"},
         1},
        {"Вопрос {=да#Верно! ~нет#Неверно: подумайте ~может быть ~не знаю####Общий отзыв}",
         1,
         "Вопрос",
         {"да", "нет", "может быть", "не знаю"},
         1},
        {"Расширение исполняемых файлов: {~.txt =.exe ~.jpg ~.mp3}, как правило.",
         1,
         "Расширение исполняемых файлов: _____, как правило.",
         {".txt", ".exe", ".jpg", ".mp3"},
         2},
        {"\r\n\r\n::Т::Строки CR LF\r\n{\r\n~a\r\n~b\r\n=c\r\n~d\r\n}\r\n",
         3,
         "Строки CR LF",
         {"a", "b", "c", "d"},
         3},
        {"С отрицательным баллом {=a ~%-50%b ~c ~d}", 1, "С отрицательным баллом", {"a", "b", "c", "d"}, 1},
        {"::Название \\:: с двоеточиями::Вопрос{=a ~b ~c ~d}", 1, "Вопрос", {"a", "b", "c", "d"}, 1},
    };
    for (const auto& c : cases) {
        const auto read = readGift(utf8(c.text));
        const ImportedQuestion expected{
            c.line,
            utf8(c.question),
            {utf8(c.answers[0]), utf8(c.answers[1]), utf8(c.answers[2]), utf8(c.answers[3])},
            c.key};
        EXPECT_EQ(read.questions, std::vector<ImportedQuestion>{expected}) << c.text;
        EXPECT_TRUE(read.warnings.empty()) << c.text;
        EXPECT_TRUE(read.problems.empty()) << c.text;
    }
}

// The first question has no weights and must stay out of the warning; the second is taken, but its
// partly right answers lose their credit.
TEST(Gift, TakesPartialCreditAsWrongWithAWarning) {
    const auto read = readGift(utf8("Первый {=a ~b ~c ~d}\n\nВторой {~a ~%50%b =c ~%33.3%d#почти}"));
    ASSERT_EQ(read.questions.size(), 2u);
    // "=c" is third in file order; the weighted answers before and after it do not move the key.
    EXPECT_EQ(read.questions[1].key, 3);
    // The weight is cut from the answer's text, so "%50%b" gives "b".
    EXPECT_EQ(read.questions[1].answers[1], QStringLiteral("b"));
    // Questions are counted here, not answers: b with 50 and d with 33.3 are both partial, yet the
    // note speaks of one question.
    EXPECT_EQ(read.warnings,
              (std::vector<ImportNote>{{0, utf8("в 1 вопросе ответы с частичной оценкой засчитаны неверными: "
                                                "в игре верен только ответ на 100 % (строка 3)")}}));
}

// Each row: one question the game cannot play, and its warning's reason.
TEST(Gift, SkipsWhatTheGameCannotPlay) {
    // The reasons are written out in full because they are part of what the user reads; a changed
    // wording in the reader has to be changed here too.
    const char* otherType = "в игре только выбор одного ответа из четырёх, а это вопросы другого типа";
    const char* count = "в игре у вопроса четыре ответа, а здесь другое число";
    const char* right = "верным (на 100 %) должен быть ровно один ответ, а здесь ни одного или несколько";
    const char* picture =
        "с картинкой: в игре картинки не показываются — уберите картинку или опишите её словами";
    const char* several = "можно выбрать несколько ответов, а в игре верный ответ один — поставьте в Moodle "
                          "«только один ответ»";
    // Similar texts differ in reason by their signs. "=" answers with no "~" make a short-answer
    // question, so another type, while two "=" among "~" is a choice with too many right answers.
    // With "~" alone and weights it is a multiple-answer question, even if one weight is 100.
    // "=%90%a" falls short of 100, so no answer is right. Stray text before the first answer is
    // reported as a wrong count.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"Земля круглая.{T}", otherType},
        {"Земля плоская.{FALSE#Нет.}", otherType},
        {"Сколько будет 2+2?{#4:0}", otherType},
        {"Год выхода?{#=1981 =%50%1982}", otherType},
        {"Сопоставьте.{=a -> 1 =b -> 2 =c -> 3}", otherType},
        {"Напишите эссе.{}", otherType},
        {"Назовите протокол.{=HTTP =HTTPS}", otherType},
        {"Просто текст без ответов.", otherType},
        {"Выберите два.{~%50%a ~%50%b ~%-100%c ~%-100%d}", several},
        {"Без равенства.{~%100%a ~b ~c ~d}", several},
        {"Три ответа.{=a ~b ~c}", count},
        {"Пять ответов.{=a ~b ~c ~d ~e}", count},
        {"Лишний текст.{ лишнее =a ~b ~c ~d}", count},
        {"Два верных.{=a =b ~c ~d}", right},
        {"Ни одного верного.{=%90%a ~b ~c ~d}", right},
        {"[html]<p>Что на рисунке? <img src=\"@@PLUGINFILE@@/a.png\"></p>{=a ~b ~c ~d}", picture},
        {"Какой ответ?{=<img src=\"a.png\"> ~b ~c ~d}", picture},
    };
    for (const auto& c : cases) {
        const auto read = readGift(utf8(c.text));
        EXPECT_TRUE(read.questions.empty()) << c.text;
        // The row's reason replaces %1, so the frame of the message, its count and its line are
        // checked along with the reason.
        EXPECT_EQ(read.warnings, (std::vector<ImportNote>{
                                     {0, utf8("пропущено: 1 вопрос — %1 (строка 1)").arg(utf8(c.reason))}}))
            << c.text;
        EXPECT_TRUE(read.problems.empty()) << c.text;
    }
}

TEST(Gift, CountsTheSkippedOfOneReasonInOneWarning) {
    const auto read = readGift(utf8("А{T}\n\nБ{=a ~b ~c ~d}\n\n// В\nВ{}\n\nГ{=a ~b}\n\nД{#1}\n"));
    EXPECT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(
        read.warnings,
        (std::vector<ImportNote>{
            {0, utf8("пропущено: 3 вопроса — в игре только выбор одного ответа из четырёх, а это вопросы "
                     "другого типа (строки 1, 6, 10)")},
            {0,
             utf8(
                 "пропущено: 1 вопрос — в игре у вопроса четыре ответа, а здесь другое число (строка 8)")}}));
    const auto many = readGift(QStringLiteral("Да?{T}\n\n").repeated(12));
    EXPECT_EQ(
        many.warnings,
        (std::vector<ImportNote>{
            {0, utf8("пропущено: 12 вопросов — в игре только выбор одного ответа из четырёх, а это вопросы "
                     "другого типа (строки 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, …)")}}));
}

// A question that cannot be read is a problem of its line; the next one is read.
TEST(Gift, NamesTheLineOfAQuestionItCannotRead) {
    const auto read = readGift(utf8("Без конца {=a ~b ~c ~d\n\n::Без конца названия Вопрос{=a ~b ~c ~d}\n\n"
                                    "Хороший {=a ~b ~c ~d}"));
    EXPECT_EQ(
        read.problems,
        (std::vector<ImportNote>{
            {1, utf8("у ответов нет закрывающей «}»: допишите её, а «{» в тексте вопроса пишите как «\\{»")},
            {3, utf8("название вопроса не закрыто: допишите «::» после него")}}));
    // The read must succeed after two broken questions in a row; the check also guards the index
    // below.
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(read.questions[0].line, 5);
}

} // namespace
