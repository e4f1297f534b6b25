#include "kit/Form.h"

#include "kit/Application.h"
#include "kit/Clock.h"
#include "kit/Screens.h"
#include "kit/detail/Announcement.h"
#include "kit/detail/FormAccessible.h"
#include "kit/detail/FormWidget.h"
#include "kit/detail/FrameExtents.h"
#include "kit/detail/FramePlacement.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace kit {

namespace {

// F11 switches the main form between a window and full screen; Esc leaves full screen.
const Shortcut kFullScreenKey{Qt::Key_F11, {}};
const Shortcut kLeaveFullScreenKey{Qt::Key_Escape, {}};
// The least of the screen's width a side panel has beside a full-screen scene.
constexpr qreal kSidePanelShare = 0.25;

} // namespace

Form::Form(FormSettings settings)
    : settings_(std::move(settings)), widget_(std::make_unique<FormWidget>(*this)) {}

Form::~Form() = default;

Image& Form::add(ImageSettings settings) {
    controls_.push_back(std::make_unique<Image>(std::move(settings)));
    controls_.back()->attach(*this);
    return static_cast<Image&>(*controls_.back());
}

Label& Form::add(LabelSettings settings) {
    controls_.push_back(std::make_unique<Label>(std::move(settings)));
    controls_.back()->attach(*this);
    return static_cast<Label&>(*controls_.back());
}

MenuItem& Form::add(MenuItemSettings settings) {
    menu_.push_back(std::make_unique<MenuItem>(std::move(settings)));
    return *menu_.back();
}

PushButton& Form::add(const PushButtonSettings& settings) {
    // Tab goes round the buttons only: a window that takes the focus itself
    // would be a stop of its own, where Enter and Space do nothing.
    widget_->setFocusPolicy(Qt::NoFocus);
    buttons_.push_back(std::make_unique<PushButton>(settings, *widget_));
    return *buttons_.back();
}

void Form::announce(const QString& lead, std::initializer_list<const Label*> labels) {
    // Costs nothing while no screen reader listens: no text is even put together.
    if (!QAccessible::isActive())
        return;
    QStringList texts{lead};
    for (const Label* label : labels)
        texts << readingOrder_.textOf(*label);
    auto* face = static_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(widget_.get()));
    face->announce(announcementText(texts));
}

void Form::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Form::setIcon(const QIcon& icon) {
    widget_->setWindowIcon(icon);
}

void Form::show() {
    if (!shown_)
        place(nullptr);
    shown_ = true;
    if (fullScreen_)
        widget_->showFullScreenOn(chosenScreen());
    else
        widget_->show();
}

void Form::setFullScreen(bool on) {
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (!shown_)
        return;
    if (on)
        widget_->showFullScreenOn(nullptr);
    else
        widget_->showInWindow();
}

qreal Form::scale() const {
    return widget_->intendedView().scale;
}

void Form::showModal(Form& owner) {
    // Over a full-screen form, the modal one is drawn as much larger as its scene.
    const qreal scale = owner.scale();
    widget_->setScale(scale);
    for (const auto& button : buttons_)
        button->setScale(scale);
    modalOwner_ = &owner;
    place(&owner);
    widget_->setOwner(*owner.widget_);
    shown_ = true;
    owner.setEnabled(false);
    widget_->setWindowModality(Qt::ApplicationModal);
    widget_->show();
    widget_->activateWindow();
    if (QWidget* first = widget_->nextInFocusChain(); first && first != widget_.get())
        first->setFocus();
    Application& app = Application::current();
    {
        EventLoop::ModalScope modal(app.loop());
        app.clock().runUntil([this, &app] { return !shown_ || app.terminated(); });
    }
    modalOwner_ = nullptr;
    owner.setEnabled(true);
    if (owner.fullScreenKeyHeld_ && !app.terminated()) {
        owner.fullScreenKeyHeld_ = false;
        app.loop().post([&owner] { owner.setFullScreen(!owner.fullScreen_); });
    }
    // Qt activates no window when a modal one closes; without a window manager
    // the keys would go nowhere until the player clicks.
    if (owner.shown_ && !app.terminated())
        owner.widget_->activateWindow();
}

void Form::close() {
    shown_ = false;
    widget_->hide();
    if (main_)
        Application::current().terminate();
}

// Frames, title bars included, are centred: over the owner (over its scene
// when it is full screen) never left of or above the origin, on the screen
// never outside its free area.
void Form::place(const Form* owner) {
    QRect area;
    QPoint lowest;
    if (owner && owner->fullScreen_) {
        area = owner->widget_->intendedView()
                   .sceneArea(owner->clientSize())
                   .translated(owner->widget_->shownScreen()->geometry().topLeft());
    } else if (owner) {
        area = owner->widget_->geometry().marginsAdded(frameExtents(*owner->widget_));
    } else if (const QScreen* screen = chosenScreen()) {
        area = screen->availableGeometry();
        lowest = area.topLeft();
    }
    const QSize size = widget_->size();
    const QMargins frame = frameExtents(*widget_);
    const QPoint client = centredFrameOrigin(area, size, frame, lowest) + QPoint(frame.left(), frame.top());
    widget_->setGeometry(QRect(client, size));
}

QScreen* Form::chosenScreen() const {
    QScreen* named = screenNamed(screenName_);
    return named ? named : QGuiApplication::primaryScreen();
}

void Form::repaint() {
    if (repaintListener_)
        repaintListener_(nullptr);
    // The scene alone: full screen, what lies around it is not the form's.
    if (shown_)
        widget_->repaint(widget_->windowArea(QRect(QPoint(), settings_.clientSize)));
}

void Form::repaint(const Control& control) {
    if (repaintListener_)
        repaintListener_(&control);
    if (shown_)
        widget_->repaint(widget_->windowArea(control.box()));
}

void Form::invalidate(QRect area) {
    if (shown_)
        widget_->update(widget_->windowArea(area));
}

Form::Controls::const_iterator Form::coverOf(QRect area) const {
    const auto cover = std::find_if(controls_.rbegin(), controls_.rend(), [area](const auto& control) {
        return control->visible() && control->opaqueArea().contains(area);
    });
    return cover == controls_.rend() ? controls_.end() : std::prev(cover.base());
}

void Form::paint(QPainter& painter, QRect area) const {
    // Drawing starts at the control that hides the whole area: nothing under it shows.
    const auto cover = coverOf(area);
    if (cover == controls_.end())
        painter.fillRect(area, settings_.background);
    for (auto control = cover == controls_.end() ? controls_.begin() : cover; control != controls_.end();
         ++control)
        if ((*control)->visible() && (*control)->box().intersects(area))
            (*control)->paint(painter);
}

QImage Form::render(qreal devicePixelRatio) const {
    QImage image(settings_.clientSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paint(painter, QRect(QPoint(), settings_.clientSize));
    return image;
}

QImage Form::render(QSize screen) const {
    QImage image(screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintFullScreen(painter, screen, QRect(QPoint(), screen));
    return image;
}

void Form::paintFullScreen(QPainter& painter, QSize screen, QRect area) const {
    if (cover_) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        cover_(painter, QRect(QPoint(), screen));
        painter.restore();
        return;
    }
    const SceneView view = fullScreenView(screen);
    paintThroughView(painter, view, settings_.clientSize, area,
                     [this](QPainter& scene, QRect client) { paint(scene, client); });
    const QRect strip = sidePanelArea(view, screen);
    if (sidePanel_ && strip.intersects(area)) {
        painter.save();
        painter.setClipRect(strip.intersected(area));
        sidePanel_(painter, strip);
        painter.restore();
    }
}

SceneView Form::fullScreenView(QSize screen) const {
    if (sidePanel_)
        return SceneView::fittingBeside(settings_.clientSize, screen, kSidePanelShare);
    return SceneView::fitting(settings_.clientSize, screen);
}

QRect Form::sidePanelArea(const SceneView& view, QSize screen) const {
    const int right = view.sceneArea(settings_.clientSize).right() + 1;
    return QRect(right, 0, screen.width() - right, screen.height());
}

void Form::setSidePanel(std::function<void(QPainter&, QRect)> paint) {
    sidePanel_ = std::move(paint);
    widget_->update();
}

void Form::updateSidePanel() {
    if (fullScreen_ && sidePanel_)
        widget_->update(sidePanelArea(widget_->view(), widget_->size()));
}

void Form::setCover(std::function<void(QPainter&, QRect)> paint) {
    cover_ = std::move(paint);
    if (shown_ && fullScreen_)
        widget_->repaint();
}

void Form::prepareFor(const QTransform& device) const {
    // What a whole repaint draws is needed at once; what lies hidden, later.
    const auto cover = coverOf(QRect(QPoint(), settings_.clientSize));
    const auto firstShown = cover == controls_.end() ? controls_.begin() : cover;
    for (auto control = controls_.begin(); control != controls_.end(); ++control)
        (*control)->prepareFor(device, control >= firstShown && (*control)->visible());
}

void Form::prepareHiddenAhead() const {
    for (const auto& control : controls_)
        if (!control->visible())
            control->prepareAhead();
}

void Form::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modalOwner_ && kFullScreenKey.matches(key, modifiers)) {
        modalOwner_->holdFullScreenKey();
        return;
    }
    if (!enabled_)
        return;
    // The desktop's own close key, where no window manager takes it first.
    if (settings_.frame == Frame::CloseBoxOnly &&
        Shortcut{Qt::Key_F4, Qt::AltModifier}.matches(key, modifiers)) {
        closeRequested();
        return;
    }
    Application::current().loop().post([this, key, modifiers, text] { handleKey(key, modifiers, text); });
}

void Form::closeRequested() {
    Application::current().loop().post([this] { close(); });
}

const Control* Form::clickTargetAt(QPoint at) const {
    if (!enabled_ || (fullScreen_ && cover_) || Application::current().loop().inChain())
        return nullptr;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const Control& control = **it;
        if (control.visible() && control.clickable() && control.box().contains(at))
            return &control;
    }
    return nullptr;
}

void Form::mouseClicked(QPoint at) {
    if (const Control* control = clickTargetAt(at))
        Application::current().loop().post([control] { control->click(); });
}

void Form::handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!enabled_)
        return;
    if (main_ && (kFullScreenKey.matches(key, modifiers) ||
                  (fullScreen_ && kLeaveFullScreenKey.matches(key, modifiers)))) {
        setFullScreen(!fullScreen_);
        return;
    }
    for (const auto& item : menu_) {
        if (item->shortcut().matches(key, modifiers)) {
            if (item->enabled())
                item->click();
            return;
        }
    }
    // Held with Ctrl or Alt a key makes no character, though X11 gives it a text.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return;
    if (keyHandler_)
        for (const QChar character : text)
            keyHandler_(character);
}

QWidget& Form::widget() {
    return *widget_;
}

} // namespace kit
