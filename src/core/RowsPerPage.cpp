/*
 * Reads the limit from the environment at each call: "20 rows" gives 20, while "abc", "0" or an
 * overflowing number gives the default.
 */
#include "core/RowsPerPage.h"

#include "platform/system/Files.h"

#include <charconv>

int RowsPerPage(int iDefault)
{
    const ZYNUnicodeString text = ZYNGetEnv("MaxNumberAttrToDisplay").value_or("").Strip();
    int rows = 0;
    std::from_chars(text.View().begin(), text.View().end(), rows);
    return rows > 0 ? rows : iDefault;
}
