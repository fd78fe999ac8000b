// Numbers the player types or picks in combo boxes, and focus that never fails.
#pragma once

class QComboBox;
class QWidget;

// The box's number within [minimum, maximum]. Anything else is replaced by defaultValue after a
// warning, and the box then shows defaultValue and gets the focus.
int GetIntFromComboBox(QComboBox* comboBox, int minimum, int maximum, int defaultValue);
// Any 32-bit number; only a text that is no number is replaced (by 0, after the warning).
int GetAnyIntFromComboBox(QComboBox* comboBox);

// Gives control the focus; a control that cannot take it is passed over silently.
void MyFocusControl(QWidget* control);
