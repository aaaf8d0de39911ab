#pragma once
// Number texts and units as a Russian speech synthesizer can say them. The
// texts in the window stay as they are; only what is spoken is rewritten.
class QString;

// The number text as words around its digits: a leading "-" as «минус», the
// decimal separator ("," or ".") as «запятая» or «точка», and an exponent "E<n>"
// as «умножить на десять в степени <n>», e.g. "5,98836581709145E24" becomes
// "5 запятая 98836581709145 умножить на десять в степени 24". Any text; one
// that is not a number in the general format is returned unchanged.
QString SpokenNumber(const QString& text);

// A hint box's unit as the window writes it ("Гр", "М³", "Гр/м³") in the words
// that go after a number: «грамм», «кубических метров», «грамм на кубический
// метр». Any other text is returned unchanged.
QString SpokenUnit(const QString& unit);
