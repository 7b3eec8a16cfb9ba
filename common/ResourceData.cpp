/*
 * Finds embedded resources by scanning the build-generated table kEmbeddedResources, matching each
 * entry's kind, id and language tag. PreferResourcesOf stores one process-wide preferred language.
 * FindResourceBytes tries that language first and falls back to the entry made for every language.
 * The group and language lookups collect every match in table order.
 */
#include "common/ResourceData.h"

#include "common/ResourceRegistry.h"

namespace {

// A function-local static, built on its first call and shared by every lookup.
std::string& PreferredLanguage() {
    static std::string language;
    return language;
}

}  // namespace

void PreferResourcesOf(std::string_view language) {
    PreferredLanguage() = language;
}

// The first matching entry wins. Passing "" matches only entries made for every language. With no
// match, the result has size 0.
ResourceBytes FindResourceBytesIn(ResourceKind kind, ResourceId id, std::string_view language) {
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& resource = kEmbeddedResources[i];
        if (resource.kind == kind && resource.id == id && resource.language == language) {
            return {resource.data, resource.size};
        }
    }
    return {};
}

ResourceBytes FindResourceBytes(ResourceKind kind, ResourceId id) {
    const std::string& language = PreferredLanguage();
    if (!language.empty()) {
        // A preferred-language entry of size 0 counts as absent. For example, with "de" preferred
        // and no German catalogue, the entry with tag "" is returned.
        if (ResourceBytes local = FindResourceBytesIn(kind, id, language); local.size != 0) {
            return local;
        }
    }
    return FindResourceBytesIn(kind, id, "");
}

std::vector<ResourceBytes> FindResourceGroup(ResourceKind kind, ResourceId id) {
    std::vector<ResourceBytes> group;
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& resource = kEmbeddedResources[i];
        // Only language-neutral entries join a group, so a translated entry with the same id is
        // left out.
        if (resource.kind == kind && resource.id == id && resource.language[0] == '\0') {
            group.push_back({resource.data, resource.size});
        }
    }
    return group;
}

std::vector<std::string> ResourceLanguages(ResourceKind kind, ResourceId id) {
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& resource = kEmbeddedResources[i];
        if (resource.kind == kind && resource.id == id && resource.language[0] != '\0') {
            languages.emplace_back(resource.language);
        }
    }
    return languages;
}
