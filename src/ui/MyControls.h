// Numbers the player types or picks in combo boxes, focus that never fails, and captions that
// get the room their language needs.
#pragma once

#include <QSize>
#include <string>

class QComboBox;
class QWidget;

// The box's number within [minimum, maximum]. Anything else is replaced by defaultValue after a
// warning, and the box then shows defaultValue and gets the focus.
int GetIntFromComboBox(QComboBox* comboBox, int minimum, int maximum, int defaultValue);
// Any 32-bit number; only a text that is no number is replaced (by 0, after the warning).
int GetAnyIntFromComboBox(QComboBox* comboBox);

// Gives control the focus; a control that cannot take it is passed over silently.
void MyFocusControl(QWidget* control);

// Shows shown as the caption of a label, button or group box, and remembers whether it is the
// design's English caption or a translation of it, which FitCaptions lets grow.
void SetCaption(QWidget* control, const std::string& english, const std::string& shown);
// The caption in the player's language: english must be marked with TR_NOOP(context, ...).
void SetCaption(QWidget* control, const char* context, const char* english);

// Lets each translated caption in container grow to its size hint where that is wider than the
// design (a wrapped label grows in height instead), moves what stands beside or below a grown
// control along by as much, and grows the panels and boxes inside container with what they
// hold, keeping their margins. The return says how much container itself must grow. With the
// English captions nothing moves.
QSize FitCaptions(QWidget* container);
