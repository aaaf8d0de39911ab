#include "Unit1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "handler_dispatch.h"
#include "control_factories.h"
#include "control_fields.h"
#include "decimal_separator.h"
#include "edit_boxes.h"
#include "form_scaling.h"
#include "form_scrolling.h"
#include "keyboard_behaviour.h"
#include "screen_scaling.h"
#include "spoken_results.h"
#include "window_description.h"

namespace {

// The numbers of the exercise, kept for the whole run.
ExerciseValues Values;

constexpr const char* kCaption = kForm1Description.caption;
// Top-left corner of the outer frame on the screen.
constexpr QPoint kPosition(kForm1Description.left, kForm1Description.top);
// Outer size, frame included.
constexpr QSize kOuterSize(kForm1Description.outerWidth, kForm1Description.outerHeight);
// Client area inside the usual frame, used where no frame is reported.
constexpr QSize kClientSize(kForm1Description.clientWidth, kForm1Description.clientHeight);

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The palette role of a colour the window takes from the system.
QPalette::ColorRole RoleOf(SystemColour colour) {
    switch (colour) {
        case SystemColour::ButtonFace:
            break;
    }
    return QPalette::Button;
}

// The controls that take part in the tab order, in that order.
std::vector<QWidget*> TabOrder(const TForm1& form) {
    std::vector<std::pair<int, QWidget*>> numbered;
    for (const ControlDescription& control : ControlDescriptions()) {
        if (control.tabIndex != kNoTab) numbered.emplace_back(control.tabIndex, ControlOf(form, control));
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<QWidget*> order;
    for (const auto& entry : numbered) order.push_back(entry.second);
    return order;
}

}  // namespace

TForm1::TForm1(int pixelsPerInch, const QByteArray& backgroundPicture) {
    setObjectName(QString::fromUtf8(kForm1Description.name));
    setWindowTitle(QString::fromUtf8(kCaption));
    const QPalette::ColorRole background = RoleOf(kForm1Description.background);
    setBackgroundRole(background);
    viewport()->setBackgroundRole(background);

    auto* client = new QWidget;
    client->setBackgroundRole(background);
    client->setAutoFillBackground(true);
    client->setFont(DesignFont(kDefaultFontHeight));
    const FormScale scale = LoadTimeScale(pixelsPerInch);
    for (const ControlDescription& control : ControlDescriptions()) {
        MakeControl(*this, client, control, scale);
        if (const EditBoxRow* row = EditBoxRowNamed(control.name))
            edits_[static_cast<std::size_t>(row - EditBoxRows().data())] = static_cast<TEdit*>(ControlOf(*this, control));
    }
    client->resize(ContentExtent(*client));
    setWidget(client);
    Image1->Picture.LoadFromMemory(backgroundPicture);
    setWindowIcon(WindowIcon());

    const std::vector<QWidget*> tabOrder = TabOrder(*this);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    new KeyboardBehaviour(tabOrder, this);
    ConfigureScrolling(*this, tabOrder);

    connect(Button1, &QPushButton::clicked, this, [this] { DispatchHandler([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { DispatchHandler([this] { Button2Click(Button2); }); });
    for (TEdit* edit : edits_)
        connect(edit, &TEdit::ContextMenuShown, this, [this] { AnnounceContextMenu(*this); });

    move(kPosition);
    resize(kClientSize);
    DescribeResults(*this);
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

TForm1::~TForm1() = default;

int TForm1::ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? LoadTimePixelsPerInch(*screen) : kDesignPixelsPerInch;
}

TEdit& TForm1::EditOf(const EditBoxRow& row) const {
    return *edits_[static_cast<std::size_t>(&row - EditBoxRows().data())];
}

ExerciseFormState TForm1::ReadFormState() const {
    ExerciseFormState state;
    ReadEditBoxes(state, [this](const EditBoxRow& row) { return Utf8(EditOf(row).text()); });
    state.Label22 = Utf8(Label22->Caption());
    state.Label29 = Utf8(Label29->Caption());
    state.Button1Enabled = Button1->isEnabled();
    return state;
}

void TForm1::WriteFormState(const ExerciseFormState& state) {
    // A new text shows from its start, the caret before its first character; a
    // text longer than the box scrolls inside it.
    WriteEditBoxes(
        state, [this](const EditBoxRow& row) { return Utf8(EditOf(row).text()); },
        [this](const EditBoxRow& row, const std::string& text) {
            TEdit& edit = EditOf(row);
            edit.setText(QString::fromStdString(text));
            edit.setCursorPosition(0);
        });
    Label22->SetCaption(QString::fromStdString(state.Label22));
    Label29->SetCaption(QString::fromStdString(state.Label29));
    Button1->setEnabled(state.Button1Enabled);
    DescribeResults(*this);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    ExerciseFormState state = ReadFormState();
    ::Button1Click(state, Values, DecimalSeparatorSetting);
    WriteFormState(state);
    AnnounceVerdict(*this);
}

void TForm1::Button2Click(QObject* /*Sender*/) {
    ExerciseFormState state = ReadFormState();
    ::Button2Click(state, Values, DecimalSeparatorSetting);
    WriteFormState(state);
    AnnounceHint(*this);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            FitOuterSizeToFrame();
            break;
        default:
            break;
    }
    return handled;
}

// The window has no key handling of its own: keys that no control takes end
// here instead of scrolling the client area.
void TForm1::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// Once the window manager has framed the window, the client area is sized so
// that the outer frame measures 807 x 628.
void TForm1::FitOuterSizeToFrame() {
    if (outerSizeFitted_ || !isVisible() || windowState() != Qt::WindowNoState) return;
    const QSize frame = frameGeometry().size();
    if (frame == size()) return;
    outerSizeFitted_ = true;
    resize(kOuterSize - (frame - size()));
}
