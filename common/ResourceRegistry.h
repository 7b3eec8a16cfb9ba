#pragma once

#include "common/ResourceData.h"

// One entry of the table that the build generates from the embedded files.
struct EmbeddedResource {
    ResourceKind kind;
    ResourceId id;
    const char* language;  // "" when it serves every language
    const unsigned char* data;
    std::size_t size;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const std::size_t kEmbeddedResourceCount;
