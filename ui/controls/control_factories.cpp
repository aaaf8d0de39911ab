/*
 * Turns one row of the layout into one live child widget of the client area. MakeControl picks the
 * factory by the type of the row's field and stores the new widget in that field; the factories
 * share the helpers for scaled geometry, font, text colour and object name. The client widget owns
 * what is made here as its Qt parent, so the form's pointers only refer to it.
 */
#include "control_factories.h"

#include <QFontMetrics>
#include <QPushButton>

#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "control_fields.h"

namespace {

QRect ScaledGeometry(const ControlDescription& row, FormScale scale) {
    const Rect scaled = ScaleRect({row.left, row.top, row.width, row.height}, scale);
    return QRect(scaled.left, scaled.top, scaled.width, scaled.height);
}

QFont ScaledFont(const ControlDescription& row, FormScale scale) {
    return DesignFont(ScaleValue(row.font.height, scale), row.font.style);
}

// Starts from the control's present palette, so the roles not named here keep their colours.
void SetTextColour(QWidget& control, QPalette::ColorRole role, Colour colour) {
    QPalette palette = control.palette();
    palette.setColor(role, QColor(colour.red, colour.green, colour.blue));
    control.setPalette(palette);
}

template <class Control>
Control* Named(Control* control, const ControlDescription& row) {
    control->setObjectName(QString::fromLatin1(row.name));
    return control;
}

}  // namespace

int EditHeight(const QFont& font) { return EditHeight(QFontMetrics(font).height(), ReferenceTextHeight()); }

TImage* MakePicture(QWidget* client, const ControlDescription& row, FormScale scale) {
    auto* picture = Named(new TImage(client), row);
    picture->setGeometry(ScaledGeometry(row, scale));
    return picture;
}

TLabel* MakeLabel(QWidget* client, const ControlDescription& row, FormScale scale) {
    auto* label = Named(new TLabel(client), row);
    // The font has to be set before SetDesignCaption, which measures the caption in it; otherwise
    // size and condensing would belong to another font.
    label->setFont(ScaledFont(row, scale));
    SetTextColour(*label, QPalette::WindowText, row.colour);
    const QRect geometry = ScaledGeometry(row, scale);
    label->move(geometry.topLeft());
    label->SetDesignCaption(QString::fromUtf8(row.caption), geometry.width());
    return label;
}

TEdit* MakeEdit(QWidget* client, const ControlDescription& row, FormScale scale) {
    auto* edit = Named(new TEdit(client), row);
    const QFont font = ScaledFont(row, scale);
    edit->setFont(font);
    // The palette change makes TEdit choose a background that is readable behind this colour.
    SetTextColour(*edit, QPalette::Text, row.colour);
    QRect geometry = ScaledGeometry(row, scale);
    // The row's scaled height gives way to one computed from the font really in use.
    geometry.setHeight(EditHeight(font));
    edit->setGeometry(geometry);
    edit->setText(QString::fromUtf8(row.caption));
    return edit;
}

// A standard push button draws its caption in the system's button-text colour,
// so the row's colour is not applied.
QPushButton* MakeButton(QWidget* client, const ControlDescription& row, FormScale scale) {
    auto* button = Named(new QPushButton(QString::fromUtf8(row.caption), client), row);
    button->setFont(ScaledFont(row, scale));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(ScaledGeometry(row, scale));
    return button;
}

void MakeControl(Form1Controls& form, QWidget* client, const ControlDescription& row, FormScale scale) {
    struct Visitor {
        Form1Controls& form;
        QWidget* client;
        const ControlDescription& row;
        FormScale scale;
        void operator()(TImage* Form1Controls::*field) const { form.*field = MakePicture(client, row, scale); }
        void operator()(TLabel* Form1Controls::*field) const { form.*field = MakeLabel(client, row, scale); }
        void operator()(TEdit* Form1Controls::*field) const { form.*field = MakeEdit(client, row, scale); }
        void operator()(QPushButton* Form1Controls::*field) const {
            form.*field = MakeButton(client, row, scale);
        }
    };
    // The field's type selects the overload, so a kind of control without one stops the build.
    std::visit(Visitor{form, client, row, scale}, FieldOf(row));
}
