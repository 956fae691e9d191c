#include "platform/modeler/Object.h"

#include <stdexcept>

ZYNBaseUnknown::~ZYNBaseUnknown()
{
    if (_extended)
        _extended->Release();
}

void ZYNBaseUnknown::Release() const
{
    if (--_references > 0)
        return;

    // The destructor may put the object into a passing handle, which must not delete it again.
    _references = 1;
    Expire();
    delete this;
}

const ZYNMetaClass& ZYNBaseUnknown::MetaObject()
{
    static constexpr ZYNMetaClass meta{"ZYNBaseUnknown", nullptr};
    return meta;
}

void ZYNBaseUnknown::Expire() const
{
    _expired = true;
    _life.reset();
}

std::weak_ptr<void> ZYNBaseUnknown::GetLife() const
{
    if (!_life && !_expired)
        _life = std::make_shared<char>();
    return _life;
}

void ThrowErrorNullVar()
{
    throw std::logic_error("an empty handle was used");
}
