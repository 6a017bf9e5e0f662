#pragma once

#include <QString>

// The windows name Windows fonts, "Tahoma" and "Arial". A Linux desktop has look-alikes under
// other names, and fontconfig answers a name it does not know with whatever it ranks first, a
// monospace font among them. This names the sans fonts to use in their place, for the whole
// process; a font installed under the very name still comes first.
void InstallFontSubstitutes();

// The family that Qt's matching would give for `family` by the substitutes above: the family
// itself where it is installed, else its first installed substitute, else `family` unchanged.
// A font made with a family that is there is matched at once; one made with a missing family
// costs Qt a search of fontconfig's fallbacks for every font and script on first use.
QString InstalledFamilyFor(const QString &family);
