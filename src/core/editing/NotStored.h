#pragma once

#include "platform/system/String.h"

class EditedAttribute;
class ZYNCommand;

/// What the user meant to type into a field that did not take the text.
enum class Typed { Number, WholeNumber, Date, Quantity, Choice };

/// Tells the user, in a notice over `iFather`, that the attribute keeps its stored value, since `iText` is no value
/// of that kind. The fields of both toolkits say it alike, under the attribute's name.
void TellNotStored(ZYNCommand* iFather, const EditedAttribute& iAttribute, Typed iMeant, const ZYNUnicodeString& iText);
/// The same, under the name that the user knows the value by.
void TellNotStored(ZYNCommand* iFather, const ZYNUnicodeString& iTitle, Typed iMeant, const ZYNUnicodeString& iText);
