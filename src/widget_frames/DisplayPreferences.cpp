/*
 * Keeps display choices in preference repositories: hidden attributes and their order, collapsed
 * expanders, and the size and state of windows. A list of names is stored as one string that
 * JoinNames builds and SplitNames takes apart. Reading gives a default when the repository or the
 * value is missing, and writing does nothing without a repository. HideAttribute and WriteFilter
 * also save the repository, while SetExpanderCollapsed and WriteWindow only write to it.
 */
#include "widget_frames/DisplayPreferences.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/system/Preferences.h"

namespace DisplayPreferences {

namespace {

constexpr const char* kNameEnd = "%";
// Stored when a filter hides nothing, to tell that choice from a filter that was never written,
// for which the default applies.
constexpr const char* kNoNames = "empty";
constexpr const char* kOrderSuffix = "Order";

constexpr const char* kExpanders = "HiddenExpanderAttributes";
// Has to stay 0, which ReadInteger gives when nothing is stored, so that an expander without an
// entry is expanded.
constexpr int kExpanded = 0;
constexpr int kCollapsed = 1;

constexpr const char* kWindows = "AttrFilterVIDDialogBox";
constexpr const char* kVersionSuffix = ".version";
constexpr const char* kGeometrySuffix = ".float";
constexpr const char* kExtractedSuffix = ".ExtractFlag";
// Must not be 0, which stands for a window that was never stored. Changing it makes ReadWindow
// ignore what was written under the former number.
constexpr int kWindowVersion = 1;
/// The width and the height, then the values of an attachment to a side, which nothing applies.
constexpr int kGeometryLength = 13;

// A repository that cannot be opened and a key without a value give the same empty result, so
// callers need a single default.
template <class Kind>
std::optional<Kind> Read(std::string_view iRepository, std::string_view iKey)
{
    const ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(iRepository);
    return repository ? repository->Read<Kind>(iKey) : std::nullopt;
}

/// 0 when there is none.
int ReadInteger(std::string_view iRepository, std::string_view iKey)
{
    // The platform's collections count from 1, so this is the first integer.
    const std::optional<ZYNRawCollint> integers = Read<ZYNRawCollint>(iRepository, iKey);
    return integers && !integers->IsEmpty() ? (*integers)[1] : 0;
}

ZYNListValZYNUnicodeString SplitNames(const ZYNUnicodeString& iStored)
{
    return ZYNToken(iStored).GetRemainingTokens(kNameEnd);
}

ZYNListValZYNUnicodeString ReadNames(const ZYNPreferenceRepository& iRepository, std::string_view iKey,
                                     const ZYNUnicodeString& iDefault = {})
{
    const ZYNUnicodeString stored = iRepository.Read<ZYNUnicodeString>(iKey).value_or(iDefault);
    // With the default "A%", a missing value gives A, while a stored "empty" gives no names at
    // all.
    return stored == kNoNames ? ZYNListValZYNUnicodeString() : SplitNames(stored);
}

void AddName(ZYNPreferenceRepository& ioRepository, const ZYNUnicodeString& iKey, const ZYNUnicodeString& iName)
{
    ZYNListValZYNUnicodeString names = ReadNames(ioRepository, iKey);
    // A name that is already there causes no write. Saving is left to the caller, which can then
    // add under several keys and save once.
    if (names.Contains(iName))
        return;
    names.Append(iName);
    ioRepository.Write(iKey, JoinNames(names));
}

std::optional<Window::Size> SizeIn(const ZYNRawCollfloat& iGeometry)
{
    constexpr float kLongestSide = 32767;
    // A NaN fails both comparisons, and the upper bound keeps the conversion to int below in
    // range. One bad side discards both; a good one loses its fraction, so 640.7 becomes 640.
    const auto isSide = [](float iPixels) { return iPixels >= 1 && iPixels <= kLongestSide; };
    if (iGeometry.Size() < 2 || !isSide(iGeometry[1]) || !isSide(iGeometry[2]))
        return std::nullopt;
    return Window::Size{static_cast<int>(iGeometry[1]), static_cast<int>(iGeometry[2])};
}

} // namespace

ZYNUnicodeString PlainKeyOf(const ZYNIInstance_var& iObject)
{
    return iObject ? iObject->Type()->Name() : ZYNUnicodeString();
}

ZYNUnicodeString TypeKeyOf(const ZYNIInstance_var& iObject, const ZYNIType_var& iType)
{
    // The given type counts only together with an object. For a type "Part" with extensions "X"
    // and "Y" the key is "PartXY", so their order matters.
    ZYNUnicodeString key = iObject && iType ? iType->Name() : PlainKeyOf(iObject);
    for (const ZYNIType_var& extension : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iObject))
        key += extension->Name();
    return key;
}

ZYNListValZYNUnicodeString ReadHiddenNames(std::string_view iKey, std::string_view iRepository)
{
    return SplitNames(Read<ZYNUnicodeString>(iRepository, iKey).value_or(""));
}

void HideAttribute(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iAttribute)
{
    ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(kHiddenAttributes);
    if (!repository || !iObject)
        return;

    AddName(*repository, PlainKeyOf(iObject), iAttribute);
    // The name goes under both keys, for readers that use either. For an object without extensions
    // the two are equal, and this second call finds the name and writes nothing.
    AddName(*repository, TypeKeyOf(iObject), iAttribute);
    repository->Save();
}

ZYNUnicodeString JoinNames(const ZYNListValZYNUnicodeString& iNames)
{
    // The last name gets the separator too: A and B become "A%B%", and an empty list becomes an
    // empty string.
    return iNames.IsEmpty() ? ZYNUnicodeString() : Join(iNames, kNameEnd) + kNameEnd;
}

Filter ReadFilter(std::string_view iRepository, const ZYNUnicodeString& iKey, const ZYNUnicodeString& iDefaultHidden)
{
    const ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(iRepository);
    if (!repository || iKey.IsEmpty())
        return {};
    // The default covers the hidden names only; an order that was never stored comes back empty.
    return {ReadNames(*repository, iKey, iDefaultHidden), ReadNames(*repository, iKey + kOrderSuffix)};
}

void WriteFilter(std::string_view iRepository, const ZYNUnicodeString& iKey, const Filter& iFilter)
{
    ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(iRepository);
    if (!repository || iKey.IsEmpty())
        return;

    // An empty list is written as the marker, or the next ReadFilter could bring the default names
    // back.
    repository->Write(iKey, iFilter.hidden.IsEmpty() ? kNoNames : JoinNames(iFilter.hidden));
    // An empty order leaves the one that is stored untouched.
    if (!iFilter.order.IsEmpty())
        repository->Write(iKey + kOrderSuffix, JoinNames(iFilter.order));
    repository->Save();
}

bool IsExpanderCollapsed(std::string_view iKey)
{
    return ReadInteger(kExpanders, iKey) == kCollapsed;
}

void SetExpanderCollapsed(const ZYNUnicodeString& iKey, bool iCollapsed)
{
    ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(kExpanders);
    // Writes only a change, so an expander that was never collapsed gets no entry.
    if (repository && iCollapsed != IsExpanderCollapsed(iKey))
        repository->Write(iKey, ZYNRawCollint{iCollapsed ? kCollapsed : kExpanded});
}

Window ReadWindow(const ZYNUnicodeString& iName)
{
    if (ReadInteger(kWindows, iName + kVersionSuffix) != kWindowVersion)
        return {};
    // A geometry that is missing or out of range leaves the size unset, but the extracted flag is
    // still read.
    return {.size = SizeIn(Read<ZYNRawCollfloat>(kWindows, iName + kGeometrySuffix).value_or(ZYNRawCollfloat())),
            .extracted = ReadInteger(kWindows, iName + kExtractedSuffix) != 0};
}

void WriteWindow(const ZYNUnicodeString& iName, Window::Size iSize, bool iExtracted)
{
    ZYNPreferenceRepository* const repository = ZYNPreferenceRepository::Open(kWindows);
    if (!repository)
        return;

    // The full length is written with zeros, and only the first two values, width and height, are
    // filled in; SizeIn reads no others.
    ZYNRawCollfloat geometry(kGeometryLength, 0);
    geometry.Set(1, static_cast<float>(iSize.width));
    geometry.Set(2, static_cast<float>(iSize.height));
    repository->Write(iName + kVersionSuffix, ZYNRawCollint{kWindowVersion});
    repository->Write(iName + kGeometrySuffix, geometry);
    repository->Write(iName + kExtractedSuffix, ZYNRawCollint{iExtracted ? 1 : 0});
}

} // namespace DisplayPreferences
