#pragma once

// Lets assistive technology read and work the date picker: its text is the date shown, and its
// value, range and Increase and Decrease actions are those of the field where the cursor
// stands, stepped as the Up and Down keys step it.
void InstallDatePickerAccessibility();
