#include "game/questionset/QuestionSetFile.h"

#include "game/questionset/RussianCount.h"
#include "game/questionset/SetReader.h"
#include "game/questionset/SetRules.h"
#include "game/questionset/SystemReason.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace game {

namespace {

// Closes a file descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The file's bytes, or why they cannot be had (as a problem of the file as a whole).
std::variant<QByteArray, QString> fileBytes(const QString& path) {
    // Not blocking: a named pipe given by mistake must not hang the program.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        return errno == ENOENT ? QStringLiteral("файл не найден")
                               : QStringLiteral("файл не прочитать: %1").arg(systemReason(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return QStringLiteral("файл не прочитать: %1").arg(systemReason(errno));
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("это папка, а нужен файл с вопросами (CSV или JSON lines)");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("это не обычный файл, а нужен файл с вопросами (CSV или JSON lines)");
    if (status.st_size > kMaxSetFileBytes)
        return QStringLiteral("файл больше %1 МиБ (%2 байт): набор вопросов столько не занимает, это не он")
            .arg(kMaxSetFileBytes >> 20)
            .arg(qint64(status.st_size));
    // Read to the end, but never past the limit, whatever the file grew to since.
    QByteArray bytes(qsizetype(kMaxSetFileBytes) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return QStringLiteral("файл не прочитать: %1").arg(systemReason(errno));
        if (got == 0)
            break;
        size += got;
    }
    if (size > kMaxSetFileBytes)
        return QStringLiteral("файл больше %1 МиБ: набор вопросов столько не занимает, это не он")
            .arg(kMaxSetFileBytes >> 20);
    bytes.truncate(size);
    return bytes;
}

QString located(const QString& path, const SetProblem& problem) {
    return problem.line > 0
               ? QStringLiteral("%1:%2: %3").arg(path, QString::number(problem.line), problem.text)
               : QStringLiteral("%1: %2").arg(path, problem.text);
}

// The problems of the file: the reader's, then the rules'. When the reader kept
// rows out, the set-wide counts of the rest would mislead, so only the rules'
// problems of single rows are added.
std::vector<SetProblem> problemsOf(const SetReading& reading) {
    std::vector<SetProblem> problems = reading.problems;
    for (SetProblem& problem : checkRows(reading.rows))
        if (reading.problems.empty() || problem.line > 0)
            problems.push_back(std::move(problem));
    std::ranges::stable_sort(problems, {}, &SetProblem::line);
    return problems;
}

} // namespace

LoadedSet loadQuestionSet(const QString& path) {
    std::variant<QByteArray, QString> bytes = fileBytes(path);
    if (const QString* problem = std::get_if<QString>(&bytes))
        return {{}, {located(path, {0, *problem})}};
    const SetReading reading = readSet(std::get<QByteArray>(bytes));
    LoadedSet loaded;
    for (const SetProblem& problem : problemsOf(reading))
        loaded.problems << located(path, problem);
    if (loaded.ok())
        loaded.questions = toQuestionSet(reading.rows);
    return loaded;
}

QString setSummary(const QuestionSet& set) {
    QStringList counts;
    int total = 0;
    for (const std::vector<Question>& level : set.levels) {
        counts << QString::number(level.size());
        total += int(level.size());
    }
    return QStringLiteral("%1; по уровням с 1 по %2: %3")
        .arg(russianCount(total, "вопрос", "вопроса", "вопросов"))
        .arg(LevelCount)
        .arg(counts.join(QStringLiteral(", ")));
}

} // namespace game
