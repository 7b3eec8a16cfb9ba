#include "common/ResourceData.h"

#include "common/ResourceRegistry.h"

ResourceBytes FindResourceBytes(ResourceKind kind, ResourceId id) {
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& resource = kEmbeddedResources[i];
        if (resource.kind == kind && resource.id == id) {
            return {resource.data, resource.size};
        }
    }
    return {};
}

std::vector<ResourceBytes> FindResourceGroup(ResourceKind kind, ResourceId id) {
    std::vector<ResourceBytes> group;
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& resource = kEmbeddedResources[i];
        if (resource.kind == kind && resource.id == id) {
            group.push_back({resource.data, resource.size});
        }
    }
    return group;
}
