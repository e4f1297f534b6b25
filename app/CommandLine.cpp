/*
 * Turns the argument list into one Command, or into a refusal with a single line saying why. The
 * arguments go through QCommandLineParser, which is told of the program's options and of Qt's; a
 * failed parse is explained by the unknown name it reports or else by valueProblem. After a good
 * parse, help and version are answered first, then the combinations are checked, with hallProblem
 * covering the hall's options. The playing Command is filled last, so the values it carries have
 * passed those checks. Nothing here prints or exits: the caller acts on the action it gets back.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>

namespace app {

namespace {

// Options QGuiApplication and QApplication take themselves; those with a value
// are listed so that their value is not taken for the player's file.
const char* const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "display",
                                       "geometry",
                                       "title",
                                       "name",
                                       "style",
                                       "stylesheet",
                                       "session",
                                       "qmljsdebugger",
                                       "fontengine",
                                       "visual"};
// Kept apart from the options with a value because valueProblem also searches this list for flags
// that were wrongly given one.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A non-empty third argument, the value's name, is what makes an option take a value; the options
// without it are plain flags. The first name in each is the one quoted in refusals.
const QCommandLineOption kCheck(QStringLiteral("check"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kExport(QStringLiteral("export"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersion(QStringLiteral("version"));
const QCommandLineOption kFullScreen(QStringLiteral("fullscreen"));
const QCommandLineOption kScreen(QStringLiteral("screen"), QString(), QStringLiteral("NAME"));
const QCommandLineOption kHall(QStringLiteral("hall"));
const QCommandLineOption kHallAddress(QStringLiteral("hall-address"), QString(), QStringLiteral("ADDRESS"));
const QCommandLineOption kHallPort(QStringLiteral("hall-port"), QString(), QStringLiteral("PORT"));
const QCommandLineOption kHallTime(QStringLiteral("hall-time"), QString(), QStringLiteral("SECONDS"));

// What else the parser can refuse: a value given to an option that takes none,
// or an option given last without its value.
QString valueProblem(const QStringList& arguments) {
    // Relies on the parse having failed with no unknown option, so one of the two mistakes is
    // there. For "--hall=yes", name is "--hall" and bare is "hall", which is among the flags, so
    // the refusal quotes "--hall" as it was typed.
    for (const QString& argument : arguments.mid(1)) {
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const QString bare = QString(name).remove(QRegularExpression(QStringLiteral("^-+")));
        if (argument.contains(QLatin1Char('=')) && argument.startsWith(QLatin1Char('-')) &&
            (kHelp.names().contains(bare) || kVersion.names().contains(bare) ||
             kFullScreen.names().contains(bare) || kHall.names().contains(bare) ||
             std::ranges::any_of(kQtFlagOptions,
                                 [&](const char* flag) { return bare == QLatin1String(flag); })))
            return QStringLiteral("у «%1» не бывает значения").arg(name);
    }
    // An option that needs a value takes the next argument whatever it is, so a value can be
    // missing only after the last argument.
    return QStringLiteral("после «%1» нужно значение").arg(arguments.constLast());
}

Command refuse(const QString& why) {
    return {.action = Command::Action::Refuse, .refusal = why};
}

// What is wrong with the hall's options, if anything.
QString hallProblem(const QCommandLineParser& parser) {
    // Without --hall these three would have no effect, so they are refused rather than dropped
    // silently.
    for (const QCommandLineOption* option : {&kHallAddress, &kHallPort, &kHallTime})
        if (parser.isSet(*option) && !parser.isSet(kHall))
            return QStringLiteral("--%1 — только вместе с --hall").arg(option->names().constFirst());
    in_addr address{};
    if (parser.isSet(kHallAddress) &&
        inet_pton(AF_INET, parser.value(kHallAddress).toLatin1().constData(), &address) != 1)
        return QStringLiteral("«%1» — не адрес IPv4 вида 192.168.1.5").arg(parser.value(kHallAddress));
    // Set by each toInt below. An option that was not given has an empty value, which also leaves
    // this false, so each test asks isSet first.
    bool number = false;
    const int port = parser.value(kHallPort).toInt(&number);
    // An explicit 0 is refused because a zero hallPort in Command means that no port was asked
    // for.
    if (parser.isSet(kHallPort) && (!number || port < 1 || port > 65535))
        return QStringLiteral("порт — число от 1 до 65535, а не «%1»").arg(parser.value(kHallPort));
    const int seconds = parser.value(kHallTime).toInt(&number);
    // Zero is let through apart from the range, since it means voting lasts until the contestant
    // answers. With limits of 5 and 120, 0, 5 and 120 pass, while 3, -1 and 121 are refused.
    if (parser.isSet(kHallTime) && (!number || (seconds != 0 && (seconds < hall::kShortestVoteSeconds ||
                                                                 seconds > hall::kLongestVoteSeconds))))
        return QStringLiteral("время голосования — 0 или от %1 до %2 секунд, а не «%3»")
            .arg(hall::kShortestVoteSeconds)
            .arg(hall::kLongestVoteSeconds)
            .arg(parser.value(kHallTime));
    // An empty string means that nothing is wrong.
    return {};
}

} // namespace

Command parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash; ours take one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(
        {kCheck, kExport, kHelp, kVersion, kFullScreen, kScreen, kHall, kHallAddress, kHallPort, kHallTime});
    // The value's name is never shown, but it must not be empty, or "-platform xcb" would leave
    // "xcb" behind as the player's file.
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // Unlike process(), parse() neither prints nor ends the process, so the refusal can be worded
    // here. Unknown names are looked at first, because valueProblem can explain only the mistakes
    // made with known options.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return refuse(
                QStringLiteral("неизвестный параметр «%1»").arg(parser.unknownOptionNames().constFirst()));
        return refuse(valueProblem(arguments));
    }
    // Asked before the combinations are checked, so --help still answers beside options that would
    // be refused together. With both given, help wins over version.
    if (parser.isSet(kHelp))
        return {.action = Command::Action::Help};
    if (parser.isSet(kVersion))
        return {.action = Command::Action::Version};

    const QStringList files = parser.positionalArguments();
    const bool check = parser.isSet(kCheck);
    const bool exporting = parser.isSet(kExport);
    if (check && exporting)
        return refuse(QStringLiteral("--check и --export не работают вместе"));
    // The hall's other options need no place in this list: with --hall they are refused here, and
    // without it by hallProblem.
    for (const QCommandLineOption* option : {&kFullScreen, &kScreen, &kHall})
        if ((check || exporting) && parser.isSet(*option))
            return refuse(QStringLiteral("--%1 — только для игры, не для --%2")
                              .arg(option->names().constFirst(),
                                   check ? kCheck.names().constFirst() : kExport.names().constFirst()));
    if (const QString problem = hallProblem(parser); !problem.isEmpty())
        return refuse(problem);
    // An empty screen in Command means that none was named, so "--screen=" would otherwise pass
    // unnoticed.
    if (parser.isSet(kScreen) && parser.value(kScreen).isEmpty())
        return refuse(QStringLiteral("пустое имя экрана"));
    // The file to check or export is the option's value, not a positional argument: in "--check
    // a.csv b.csv" the extra one is b.csv.
    if ((check || exporting) && !files.isEmpty())
        return refuse(QStringLiteral("лишний аргумент «%1»").arg(files.constFirst()));
    if (files.size() > 1)
        return refuse(
            QStringLiteral("можно назвать только один файл с вопросами, а не %1").arg(files.size()));
    // The one file name that counts for the chosen action; value(0) gives an empty string when no
    // file was named.
    const QString file = check ? parser.value(kCheck) : exporting ? parser.value(kExport) : files.value(0);
    // An empty name is refused only if it was really given, as in brannovik "". With no argument
    // at all it stays empty and means the built-in questions.
    if ((check || exporting || !files.isEmpty()) && file.isEmpty())
        return refuse(QStringLiteral("пустое имя файла"));
    if (check)
        return {.action = Command::Action::Check, .file = parser.value(kCheck)};
    if (exporting)
        return {.action = Command::Action::Export, .file = parser.value(kExport)};
    // An absent --hall-port converts from an empty string to 0, which is just what Command uses
    // for no port. The time cannot rely on that, since its 0 has a meaning of its own, so isSet
    // chooses the default.
    return {.action = Command::Action::Play,
            .file = files.isEmpty() ? QString() : files.constFirst(),
            .fullScreen = parser.isSet(kFullScreen),
            .screen = parser.value(kScreen),
            .hall = parser.isSet(kHall),
            .hallAddress = parser.value(kHallAddress),
            .hallPort = parser.value(kHallPort).toInt(),
            .hallTime = parser.isSet(kHallTime) ? parser.value(kHallTime).toInt() : hall::kDefaultVoteSeconds,
            .platformGiven = parser.isSet(QStringLiteral("platform"))};
}

// The limits, the default time and the port range are written out in this text, while hallProblem
// takes the time limits from the hall's constants. A change to those constants has to be repeated
// here.
QString helpText() {
    return QStringLiteral(
        "Использование: brannovik [--fullscreen] [--screen ЭКРАН] [--hall] [ФАЙЛ]\n"
        "       brannovik --check ФАЙЛ\n"
        "       brannovik --export ФАЙЛ\n"
        "\n"
        "Бранновик — викторина из пятнадцати вопросов о компьютерах.\n"
        "С ФАЙЛОМ игра идёт на вопросах из него вместо встроенных. ФАЙЛ — таблица\n"
        "(.xlsx, .ods, CSV, шаблон Kahoot), вопросы Moodle (Moodle XML, GIFT, Aiken)\n"
        "или JSON lines; вид файла узнаётся по содержимому.\n"
        "\n"
        "  --fullscreen   играть во весь экран (F11 переключает, Esc возвращает окно)\n"
        "  --screen ЭКРАН показать игру на этом экране, например HDMI-1 у проектора;\n"
        "                 --screen list перечисляет экраны\n"
        "  --hall         игра с залом: зрители голосуют с телефонов по QR-коду\n"
        "                 (страница по простому HTTP в локальной сети)\n"
        "  --hall-address АДРЕС  адрес для телефонов (по умолчанию — адрес сети\n"
        "                 с маршрутом по умолчанию; 0.0.0.0 — все сети)\n"
        "  --hall-port ПОРТ      порт (по умолчанию первый свободный из 8080–8099)\n"
        "  --hall-time СЕКУНДЫ   сколько зал голосует после показа ответов: 0 или\n"
        "                 от 5 до 120 (по умолчанию 20); ответ игрока ждёт конца\n"
        "                 голосования, а когда проголосуют все — голосование\n"
        "                 кончается раньше; 0 — зал голосует, пока игрок не ответит\n"
        "  --check ФАЙЛ   проверить набор вопросов, не начиная игру\n"
        "  --export ФАЙЛ  записать встроенные вопросы в новый файл: таблица Excel (.xlsx),\n"
        "                 CSV (.csv) или JSON lines (.jsonl)\n"
        "  -h, --help     показать эту справку\n"
        "  --version      показать версию\n"
        "\n"
        "Для проектора: brannovik --fullscreen --screen HDMI-1 (имя экрана из\n"
        "brannovik --screen list); игра займёт весь экран проектора.\n"
        "\n"
        "Подробно: man 6 brannovik\n");
}

} // namespace app
