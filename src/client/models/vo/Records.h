#pragma once

#include "platform/wire/ServerObject.h"

namespace client {

/// Decodes each record of the array with `Record::from`.
template <class Record>
std::vector<Record> recordsOf(const platform::ServerArray& array) {
    std::vector<Record> records;
    for (const platform::ServerValue& value : array)
        records.push_back(Record::from(value.asObject()));
    return records;
}

} // namespace client
