// A picture as the program holds it: its pixels and where they came from. A
// picture built into the program is decoded when it is first needed, not
// before; copies share the one decoding.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <future>
#include <memory>

namespace kit {

class Picture {
  public:
    Picture() = default;
    Picture(QString source, QImage image);
    // Pixels that `decode` makes at the first need. It may run on a worker
    // thread, so it reads nothing the event loop's thread changes.
    Picture(QString source, std::function<QImage()> decode);

    // The embedded picture's name or the file it was read from.
    const QString& source() const;
    // The pixels, decoded now if they are not yet.
    const QImage& image() const;
    bool decoded() const;
    // Starts decoding on a worker thread: the pixels, once made there, for the
    // worker to go on with, and which image() then takes, waiting for them
    // rather than decoding the same picture a second time at once.
    std::shared_future<QImage> decodeAhead() const;
    // The same picture, not merely the same pixels.
    bool operator==(const Picture& other) const { return shared_ == other.shared_; }

  private:
    struct Shared {
        QString source;
        QImage image;
        std::function<QImage()> decode;
        std::shared_future<QImage> ahead;
    };
    std::shared_ptr<Shared> shared_;
};

// Reads a Windows bitmap file completely; throws kit::Error on failure.
Picture readPictureFile(const QString& path);

} // namespace kit
