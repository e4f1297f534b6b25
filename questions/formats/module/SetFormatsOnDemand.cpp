// questions::readSet and questions::exportSet for the program itself: the first
// call loads the module that holds the real ones (SetFormats.h). Its path is
// fixed, beside the program's own file, never taken from the environment.
#include "questions/formats/SetReader.h"
#include "questions/formats/SetWriter.h"
#include "questions/formats/module/SetFormats.h"

#include <dlfcn.h>
#include <filesystem>

namespace questions {

namespace {

struct Module {
    const SetFormats* formats = nullptr;
    QString failure; // why it could not be loaded
};

Module load() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {nullptr, QString::fromStdString(error.message())};
    const std::string path = (program.parent_path() / kSetFormatsModule).string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    using Entry = const SetFormats* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kSetFormatsEntry));
    if (!entry)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    return {entry(), {}};
}

const Module& module() {
    static const Module loaded = load();
    return loaded;
}

} // namespace

SetReading readSet(QByteArrayView bytes) {
    if (const SetFormats* formats = module().formats)
        return formats->readSet(bytes);
    SetReading reading;
    reading.problems.push_back({0, QStringLiteral("наборы вопросов не читаются: ") + module().failure});
    return reading;
}

std::optional<QString> exportSet(const QString& path, const QuestionSet& set) {
    if (const SetFormats* formats = module().formats)
        return formats->exportSet(path, set);
    return QStringLiteral("наборы вопросов не записываются: ") + module().failure;
}

} // namespace questions
