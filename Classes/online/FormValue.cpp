/*
 * Passes form values on to the network library's own encoder.
 */
#include "online/FormValue.h"

#include "engine/network/Url.h"

std::string FormValue::encode(const std::string& value) {
    return eng::network::Url::formValue(value);
}
