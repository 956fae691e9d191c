#include "platform/system/Preferences.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <QFileInfo>
#include <QSettings>

namespace {

using Value = ZYNPreferenceRepository::Value;

// In a file, a value is its kind followed by its items: `Box.float=floats, 320, 240`.
constexpr const char* kText = "text";
constexpr const char* kIntegers = "integers";
constexpr const char* kFloats = "floats";

QString Widen(std::string_view iText)
{
    return QString::fromUtf8(iText.data(), std::ssize(iText));
}

/// `QSettings` would take either slash for the end of a section's name, and drop the odd ones.
QString EncodeKey(const ZYNUnicodeString& iKey)
{
    return Widen(iKey.ReplaceAll("%", "%25").ReplaceAll("/", "%2F").ReplaceAll("\\", "%5C"));
}

ZYNUnicodeString DecodeKey(const QString& iKey)
{
    return iKey.toUtf8().percentDecoded().toStdString();
}

QStringList Encode(const ZYNUnicodeString& iText)
{
    return {kText, Widen(iText)};
}

template <class Number>
QStringList Encode(const ZYNList<Number>& iNumbers)
{
    QStringList fields = {std::is_integral_v<Number> ? kIntegers : kFloats};
    for (const Number number : iNumbers)
        fields.append(Widen(ZYNUnicodeString::BuildFromNum(number)));
    return fields;
}

template <class Number>
std::optional<Value> DecodeNumbers(const QStringList& iItems)
{
    ZYNList<Number> numbers;
    for (const QString& item : iItems) {
        bool isNumber = false;
        if constexpr (std::is_integral_v<Number>)
            numbers.Append(item.toInt(&isNumber));
        else
            numbers.Append(item.toFloat(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    return numbers;
}

std::optional<Value> Decode(const QStringList& iFields)
{
    const QString kind = iFields.value(0);
    if (kind == kText)
        return ZYNUnicodeString(iFields.value(1).toStdString());
    if (kind == kIntegers)
        return DecodeNumbers<int>(iFields.sliced(1));
    if (kind == kFloats)
        return DecodeNumbers<float>(iFields.sliced(1));
    return std::nullopt;
}

class OpenRepositories final : public ZYNService
{
public:
    OpenRepositories() : ZYNService(ZYNLayer::System) {}

    /// Not in `Stop`: the services above this one may write until they are gone.
    ~OpenRepositories() override
    {
        for (auto& [name, repository] : byName)
            repository.Save();
    }

    std::map<ZYNString, ZYNPreferenceRepository, std::less<>> byName;
};

} // namespace

ZYNPreferenceRepository* ZYNPreferenceRepository::Open(std::string_view iName)
{
    if (iName.empty() || ZYNFilePath::HoldsSeparator(iName))
        return nullptr;

    auto& repositories = ZYNRuntime::Get<OpenRepositories>().byName;
    if (const auto open = repositories.find(iName); open != repositories.end())
        return &open->second;

    ZYNPreferenceRepository repository;
    const ZYNString& folder = ZYNRuntime::GetSettings().preferenceFolder;
    if (!folder.IsEmpty() && !repository.Load(ZYNFilePath(folder + "/" + iName + ".ini").GetNative()))
        return nullptr;
    return &repositories.emplace(iName, std::move(repository)).first->second;
}

void ZYNPreferenceRepository::Write(const ZYNUnicodeString& iKey, Value iValue)
{
    _values.insert_or_assign(iKey, std::move(iValue));
    _unsaved.insert(iKey);
}

ZYNStatus ZYNPreferenceRepository::Save()
{
    if (_file.IsEmpty() || _unsaved.empty())
        return S_FALSE;

    QSettings file(Widen(_file), QSettings::IniFormat);
    for (const ZYNUnicodeString& key : _unsaved)
        file.setValue(EncodeKey(key), std::visit([](const auto& iValue) { return Encode(iValue); }, _values.at(key)));
    file.sync();
    if (file.status() == QSettings::AccessError)
        return E_FAIL;

    _unsaved.clear();
    return S_OK;
}

bool ZYNPreferenceRepository::Load(const ZYNString& iFile)
{
    _file = iFile;
    const QFileInfo found(Widen(_file));
    if (found.exists() && !(found.isFile() && found.isReadable()))
        return false;

    // A damaged line costs only its own value.
    const QSettings file(found.filePath(), QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        if (std::optional<Value> value = Decode(file.value(key).toStringList()))
            _values.emplace(DecodeKey(key), std::move(*value));
    return true;
}
