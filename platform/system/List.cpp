#include "platform/system/List.h"

#include <stdexcept>
#include <string>

void ZYNThrowIndexError(int iPosition, int iSize)
{
    throw std::out_of_range("position " + std::to_string(iPosition) + " is not in 1.." + std::to_string(iSize));
}
