/*
 * Turns a compile-time table of UTF-8 text into the Question objects that make-template writes to
 * its sheet. The table uses string views, so it needs no QString until templateQuestions() runs;
 * each call then builds a fresh vector through textOf(). Row order is kept, and since the
 * questions carry no level here, position alone expresses the rise in difficulty.
 */
#include "make-template/TemplateQuestions.h"

#include <array>
#include <string_view>

namespace make_template {

namespace {

struct Example {
    std::string_view question;
    std::array<std::string_view, questions::AnswerCount> answers;
    // Counts from 1, unlike the array index: the first example has key 2, which means answers[1].
    int key;
};

// clang-format off
constexpr std::array<Example, 15> kExamples = {{
    {"Какое устройство служит для ввода текста?", {"Монитор", "Клавиатура", "Колонки", "Принтер"}, 2},
    {"На каком устройстве компьютер показывает изображение?", {"Мышь", "Сканер", "Монитор", "Микрофон"}, 3},
    {"Как называется стрелка на экране, которой управляет мышь?", {"Курсор", "Значок", "Окно", "Ярлык"}, 1},
    {"Какое сочетание клавиш обычно копирует выделенное?", {"Ctrl+V", "Ctrl+Z", "Ctrl+X", "Ctrl+C"}, 4},
    {"Что из этого — браузер?", {"Firefox", "Excel", "Paint", "Блокнот"}, 1},
    {"Сколько битов в одном байте?", {"2", "8", "10", "16"}, 2},
    {"Какое расширение обычно у фотографий?", {".mp3", ".docx", ".jpg", ".exe"}, 3},
    {"Какая память теряет данные, когда компьютер выключают?", {"Жёсткий диск", "Флешка", "Оперативная память", "Компакт-диск"}, 3},
    {"В какой системе счисления компьютер хранит числа?", {"В десятичной", "В римской", "В троичной", "В двоичной"}, 4},
    {"Что такое IP-адрес?", {"Имя сайта", "Номер устройства в сети", "Пароль от почты", "Модель процессора"}, 2},
    {"Сколько байтов в килобайте, если считать степенями двойки?", {"1000", "512", "1024", "2048"}, 3},
    {"Какой протокол шифрует связь браузера с сайтом?", {"HTTPS", "HTTP", "FTP", "SMTP"}, 1},
    {"Что делает компилятор?", {"Переводит текст программы в код", "Сжимает файлы", "Ищет вирусы", "Рисует окна программы"}, 1},
    {"Чему равно двоичное число 1010 в десятичной системе?", {"8", "12", "20", "10"}, 4},
    {"Какая структура данных работает по правилу «последним пришёл — первым ушёл»?", {"Очередь", "Стек", "Массив", "Дерево"}, 2},
}};
// clang-format on

QString textOf(std::string_view utf8) {
    // The length is passed explicitly because a string_view does not promise a terminating zero.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

std::vector<questions::Question> templateQuestions() {
    std::vector<questions::Question> examples;
    // A table with fewer than 15 rows would still compile; the missing ones would arrive here as
    // blank questions with key 0.
    for (const Example& example : kExamples) {
        // The reference is good until the next emplace_back, which may move the elements.
        questions::Question& question = examples.emplace_back();
        question.question = textOf(example.question);
        for (std::size_t i = 0; i < example.answers.size(); ++i)
            question.answers[i] = textOf(example.answers[i]);
        question.key = example.key;
    }
    return examples;
}

} // namespace make_template
