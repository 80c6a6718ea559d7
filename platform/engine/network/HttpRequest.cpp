/*
 * Copies the caller's body bytes into the request, treating null data as an empty body whatever
 * the size.
 */
#include "engine/network/HttpRequest.h"

namespace eng::network {

void HttpRequest::setRequestData(const char* data, size_t size) {
    if (!data) size = 0;
    _data.assign(data, data + size);
}

}  // namespace eng::network
