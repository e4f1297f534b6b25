#include "kit/Application.h"

#include "kit/Clock.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <cassert>
#include <utility>

namespace kit {

namespace {
Application* currentApplication = nullptr;
}

Application::Application(Clock& clock, ErrorReport& report, Random random, QString programFolder)
    : clock_(clock), loop_(report), random_(random), programFolder_(std::move(programFolder)) {
    assert(!currentApplication);
    currentApplication = this;
}

Application::~Application() {
    // Pictures decoded or scaled on worker threads are waited for: none
    // outlives the run's Qt application, to which it hands its result.
    QThreadPool::globalInstance()->waitForDone();
    currentApplication = nullptr;
}

Application& Application::current() {
    assert(currentApplication);
    return *currentApplication;
}

void Application::terminate() {
    loop_.stop();
    QCoreApplication::exit(0);
}

void Application::formPainted() {
    if (std::function<void()> listener = std::exchange(firstPaintListener_, nullptr))
        listener();
}

void pause(int ms) {
    Application::current().clock().pause(ms);
}

void pauseUntil(int ms, const std::function<bool()>& released) {
    Application::current().clock().pauseUntil(ms, released);
}

} // namespace kit
