#pragma once

#include "core/editing/EditedAttribute.h"

/// What a text editor proposes to the user: nothing, suggestions, or the only values that are allowed.
class ProposedTexts
{
public:
    enum class Kind { None, HelpValues, AuthorizedValues };

    /// The entries by which a list says which kind it is.
    static constexpr const char* kHelpMarker = "HelpValues";
    static constexpr const char* kAuthorizedMarker = "AuthorizedValues";

    ProposedTexts() = default;
    /// There is a label for each value, or none at all. No values make the kind `None`.
    ProposedTexts(Kind iKind, ZYNListValZYNUnicodeString iValues, ZYNListValZYNUnicodeString iLabels = {});

    /// The attribute's own proposals: its help values or, without them, the given authorized ones. A computed
    /// attribute has only its authorized values, without mask or labels. A list that business logic has marked on
    /// the parameter replaces all but authorized values.
    static ProposedTexts For(const EditedAttribute& iAttribute,
                             const ZYNAuthorizedValues<ZYNUnicodeString>& iAuthorized);
    /// The texts that the parameter lists after the marker; none when its list begins with anything else.
    static ZYNListValZYNUnicodeString MarkedOn(const ZYNIQynParm_var& iParameter, std::string_view iMarker);

    Kind GetKind() const { return _kind; }
    const ZYNListValZYNUnicodeString& Values() const { return _values; }
    bool HasLabels() const { return !_labels.IsEmpty(); }

    /// The labels or, without them, the values.
    const ZYNListValZYNUnicodeString& Lines() const { return HasLabels() ? _labels : _values; }
    /// Those, and then a blank line for an attribute without a value, or a line for a value that is not proposed.
    ZYNListValZYNUnicodeString LinesWithStored(const EditedAttribute& iAttribute) const;

    /// Each gives back a text that it does not know.
    ZYNUnicodeString LabelOf(const ZYNUnicodeString& iValue) const { return Translate(iValue, _values, _labels); }
    ZYNUnicodeString ValueOf(const ZYNUnicodeString& iLabel) const { return Translate(iLabel, _labels, _values); }

private:
    static ZYNUnicodeString Translate(const ZYNUnicodeString& iText, const ZYNListValZYNUnicodeString& iFrom,
                                      const ZYNListValZYNUnicodeString& iTo);
    bool RemoveMarker(std::string_view iMarker);

    Kind _kind = Kind::None;
    ZYNListValZYNUnicodeString _values;
    ZYNListValZYNUnicodeString _labels;
};

/// The dictionary sizes long texts in whole blocks of that many characters.
inline constexpr int kTextBlockLength = 256;
bool IsLongText(const ZYNAttributeInfos& iInfos);
/// Whether a text is edited on several lines: a long one, a description, or one that has line breaks already.
bool NeedsSeveralLines(const EditedAttribute& iAttribute);
