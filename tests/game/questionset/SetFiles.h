// Small set files for the tests: a good set of one question a level to break one
// row of, and loading bytes as a file with the file's path shown as FILE.
#pragma once

#include "game/questionset/QuestionSetFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

namespace set_files {

inline const QByteArray kHeader = "level;question;a;b;c;d;key\r\n";

// Level L's row of the good set; it is on line L + 1 of goodCsv().
inline QByteArray goodRow(int level) {
    return QByteArray::number(level) + ";Вопрос уровня " + QByteArray::number(level) +
           "?;Первый;Второй;Третий;Четвёртый;" + QByteArray::number(level % 4 + 1);
}

// The good set with the rows of some levels replaced (an empty text leaves the level
// out) and `extra` lines after the last.
inline QByteArray goodCsv(const std::map<int, QByteArray>& replaced = {}, const QByteArray& extra = {}) {
    QByteArray csv = kHeader;
    for (int level = 1; level <= 15; ++level) {
        const auto row = replaced.find(level);
        const QByteArray text = row == replaced.end() ? goodRow(level) : row->second;
        if (!text.isEmpty())
            csv += text + "\r\n";
    }
    return csv + extra;
}

// The good set as JSON lines, level L on line L.
inline QByteArray goodJson(const std::map<int, QByteArray>& replaced = {}) {
    QByteArray json;
    for (int level = 1; level <= 15; ++level) {
        const auto row = replaced.find(level);
        json += row != replaced.end()
                    ? row->second
                    : "{\"level\":" + QByteArray::number(level) + ",\"slot\":1,\"question\":\"Вопрос " +
                          QByteArray::number(level) +
                          "?\",\"answers\":[\"Да\",\"Нет\",\"Не знаю\",\"Может быть\"],\"key\":2}";
        json += "\n";
    }
    return json;
}

// A scratch folder; paths in it are shown as FILE in the problems.
struct Scratch {
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("set")) const { return dir.filePath(name); }

    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("set")) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // Loads the file at `at` and gives its problems with the path written as FILE.
    QStringList problems(const QString& at) const {
        QStringList problems = game::loadQuestionSet(at).problems;
        problems.replaceInStrings(at, QStringLiteral("FILE"));
        return problems;
    }

    QStringList problemsOf(const QByteArray& bytes) const { return problems(write(bytes)); }
};

} // namespace set_files
