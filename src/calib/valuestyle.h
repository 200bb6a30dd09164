#pragma once

#include <QString>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

// The two looks of a setting on a calibrator page: the value as read from the
// device (white on green) and a value edited but not yet applied (white on
// orange). A widget that holds neither has no style of its own. markPlain
// also forgets what the device sent for the widget.
namespace ValueStyle {

QString deviceStyle();
QString editedStyle();

void markDevice(QWidget* widget);
void markEdited(QWidget* widget);
void markPlain(QWidget* widget);
bool isDevice(const QWidget* widget);
bool isEdited(const QWidget* widget);

// Show a value that the device sent. When the widget can hold it, it is set,
// marked with the device style and its tool tip cleared; true is returned.
// When it cannot (the box would clamp it, it is not a number, the list has no
// such entry), the widget is still set as close as it can be, but it keeps the
// plain style, the value the device sent (sentText, or the number) goes into
// its tool tip and a log line says so; false is returned.
bool showDeviceValue(QDoubleSpinBox* box, double value, const QString& sentText = QString());
// The text the device sent for the value a box shows, as long as the box
// still shows it (not edited, not reset); empty otherwise. A box that rounds
// or clamps shows less than the device holds, so what restores a device's
// own setting is this text, never the box's value.
QString sentText(const QDoubleSpinBox* box);
// What writes a box's value to the device: sentText(box) while the box still
// shows the device's value, else typed (the value as the technician set it,
// in the command's own form).
QString writeBackText(const QDoubleSpinBox* box, const QString& typed);
// The same with typed as the box's value in fixed point ("0.50"): what an
// Apply beside the box sends.
QString writeBackFixed(const QDoubleSpinBox* box, int decimals = 2);
// The same with typed as g6Text(box): what the calibration commands send.
QString writeBackG6(const QDoubleSpinBox* box);
// A box's value with six significant digits ("12.5" for 12.50, "1e+06" for
// a million), the form of the calibration commands; where six digits would
// round what the box shows (123456.78), every decimal the box shows instead.
QString g6Text(const QDoubleSpinBox* box);
// A wizard's field set from a page's box: when the field shows what the box
// shows and the box still holds the device's value, the field keeps the
// device's text too (sentText(to)), until it is changed.
void carrySent(const QDoubleSpinBox* from, QDoubleSpinBox* to);
bool showDeviceValue(QSpinBox* box, qint64 value, const QString& sentText = QString());
// Selects the entry whose item data is data. A list that has it holds the
// device's value: data becomes the list's confirmed data (below). A list that
// has no such entry keeps its entry, refused as above, and has none.
bool showDeviceData(QComboBox* box, const QVariant& data, const QString& sentText = QString());
// The item data the device sent for a drop-down list and the list took
// (showDeviceData); invalid while there is none: nothing read yet, the list
// reset (markPlain), a value the list has no entry for (refused). An edit
// keeps it: the technician may pick the device's entry again.
QVariant confirmedData(const QComboBox* box);
// A widget that a read fills, as that read starts: it shows the value given
// (a box), the entry at index (a list), no text (a line edit) or the state
// given (a check box), in the plain style, with no tool tip and nothing the
// device sent. So a read that fails leaves nothing of an earlier read to be
// taken for the device's value or to be written back.
void clearRead(QDoubleSpinBox* box, double value = 0);
void clearRead(QSpinBox* box, int value = 0);
void clearRead(QComboBox* box, int index = 0);
void clearRead(QLineEdit* edit);
void clearRead(QAbstractButton* check, bool checked = false);

// A device value the page does not take (out of the setting's bounds): the
// widget keeps what it shows, in the plain style, with sentText in its tool tip.
void showRefused(QWidget* widget, const QString& sentText);

// Text the device sent (its version, a serial number, a sensor's description,
// an identifier) in a label. The label shows it as plain text, whatever it
// holds: markup from a device is shown as it came, never rendered. Every label
// that shows device text is set through here.
void showDeviceText(QLabel* label, const QString& text);

// A live value from a measurement line in a box that only shows it. NaN (the
// field held no number: "----", empty, text) shows the special-value text
// "----", no prefix, in the plain style, so that the last value never stands
// as if it were the new line's. plusSign: a value above 0 gets the prefix "+"
// (a negative one shows its own minus).
void showLiveValue(QDoubleSpinBox* box, double value, bool plusSign = false);

// Change markers: a spin box takes the edited style on every change of its
// value (a page that fills it from an answer sets the value first and the
// device style after it, as showDeviceValue does). A drop-down list takes the
// device style when the chosen item's data is its confirmedData(), the edited
// style otherwise: a list without confirmed data never turns green on an
// edit. (A page that sets a list's entry for a value it refuses sets the
// entry first and refuses after it, as showDeviceData does.)
void markOnEdit(QSpinBox* box);
void markOnEdit(QDoubleSpinBox* box);
void markOnEdit(QComboBox* box);

} // namespace ValueStyle
