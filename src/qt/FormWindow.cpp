#include "qt/FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFile>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QShortcut>
#include <QUiLoader>
#include <QtDebug>
#include <algorithm>

#include "forms/CommandButton.h"
#include "forms/Ui.h"
#include "qt/Binder.h"
#include "qt/HelpPages.h"
#include "qt/QtText.h"
#include "qt/StandardKeys.h"
#include "qt/WindowPlaces.h"

namespace kestrane::qt {

std::unique_ptr<QWidget> loadLayout(const std::string& formName) {
    QFile file(QStringLiteral(":/ui/%1.ui").arg(toQt(formName)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s has no layout %s", formName.c_str(), qPrintable(file.fileName()));
        return nullptr;
    }
    QUiLoader loader;
    std::unique_ptr<QWidget> loaded(loader.load(&file));
    if (!loaded) qWarning("%s.ui: %s", formName.c_str(), qPrintable(loader.errorString()));
    return loaded;
}

namespace {

// The window flags a layout asks for in the dynamic property "windowFlags" of its top-level
// widget, which a .ui file cannot otherwise set: the names of Qt::WindowType values joined by
// "|" ("Tool|FramelessWindowHint"). They replace the window's own flags.
void applyWindowFlags(QWidget& window) {
    const QVariant asked = window.property("windowFlags");
    if (!asked.isValid()) return;
    QString names = asked.toString();
    names.remove(QLatin1Char(' '));
    bool ok = false;
    const int flags = QMetaEnum::fromType<Qt::WindowType>().keysToValue(names.toLatin1().constData(), &ok);
    if (!ok) {
        qWarning("%s: unknown window flags \"%s\"", qPrintable(window.objectName()), qPrintable(asked.toString()));
        return;
    }
    window.setWindowFlags(Qt::WindowFlags::fromInt(flags));
}

}  // namespace

FormWindow::FormWindow(forms::Form& form, const QString& dateFormat, std::function<void()> closed)
    : form_(form), widget_(loadLayout(form.name())), closed_(std::move(closed)) {
    // Without a layout the window is empty, but the form's timers still run.
    const bool hasLayout = widget_ != nullptr;
    if (!hasLayout) widget_ = std::make_unique<QWidget>();
    applyWindowFlags(*widget_);
    for (QDateTimeEdit* dates : widget_->findChildren<QDateTimeEdit*>()) dates->setDisplayFormat(dateFormat);
    giveStandardKeys(*widget_);
    bindings_ = bindControls(form_, *widget_, hasLayout);
    if (!form_.caption().empty()) widget_->setWindowTitle(toQt(form_.caption()));
    showSize();
    // F1 opens the help at the page of this window, whichever control has the focus, unless a
    // help item of the window's menus has that key: two owners of one key would both be dead.
    const bool helpItem = std::ranges::any_of(widget_->findChildren<QAction*>(), [](const QAction* action) {
        return action->shortcuts().contains(QKeySequence(Qt::Key_F1));
    });
    if (!helpItem) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), widget_.get());
        connect(f1, &QShortcut::activated, this,
                [this] { form_.ui().showHelp(fromQt(help::pageOfWindow(form_.name()))); });
    }
    widget_->installEventFilter(this);
    observer_ = form_.observe([this](forms::Form&, forms::FormChange change) { follow(change); });
}

FormWindow::~FormWindow() {
    widget_->removeEventFilter(this);
    bindings_.clear();
    widget_.reset();
}

void FormWindow::detach() {
    if (observer_ == 0) return;
    form_.unobserve(observer_);
    observer_ = 0;
    for (const auto& binding : bindings_) binding->detach();
}

void FormWindow::show(bool modal) {
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (widget_->windowModality() != modality) {
        // The modality of a window on screen does not change until it is shown again.
        widget_->hide();
        widget_->setWindowModality(modality);
    }
    // The window it opens over is the one in front, unless that is this window already.
    if (!placed_) placeWindow(*widget_, toQt(form_.name()), QApplication::activeWindow());
    placed_ = true;
    // A window that waits behind the others (the layout's dynamic property "behind") never
    // comes to the front by itself, also when the program shows it again after hiding it: it
    // is shown without being raised or activated, so the window manager keeps it below the
    // window in front.
    const bool behind = !modal && widget_->property("behind").toBool();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, behind);
    if (behind) {
        widget_->show();
        return;
    }
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void FormWindow::showSize() {
    if (form_.width() > 0 && form_.height() > 0) widget_->resize(form_.width(), form_.height());
}

void FormWindow::follow(forms::FormChange change) {
    switch (change) {
    case forms::FormChange::Caption: widget_->setWindowTitle(toQt(form_.caption())); break;
    case forms::FormChange::Size: showSize(); break;
    case forms::FormChange::Shown: break;  // the Ui's showForm shows it, modal or not
    case forms::FormChange::Hidden:
        keepPlace();
        widget_->hide();
        break;
    case forms::FormChange::Closed:
        keepPlace();
        detach();
        widget_->hide();
        closed_();
        break;
    }
}

void FormWindow::keepPlace() {
    if (placed_ && widget_->isVisible()) rememberPlace(*widget_, toQt(form_.name()));
}

bool FormWindow::pressButton(bool cancel) {
    for (forms::Control* control : form_.controls()) {
        auto* button = dynamic_cast<forms::CommandButton*>(control);
        if (button != nullptr && (cancel ? button->isCancel() : button->isDefault()) && button->reachable()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.get() || observer_ == 0) return false;
    if (event->type() == QEvent::Close) {
        // The form decides; when it unloads, its Closed change takes the window away.
        event->ignore();
        form_.unload(forms::UnloadMode::ControlMenu);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return pressButton(false);
        // Escape closes nothing by itself, not even a dialog.
        if (key == Qt::Key_Escape) {
            pressButton(true);
            return true;
        }
    }
    return false;
}

}  // namespace kestrane::qt
