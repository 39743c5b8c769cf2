# Writes the "guids" table, through which asset links find content: for each file, the hash of its path as the GUID,
# and then the path.
set(content ${PROJECT_SOURCE_DIR}/content)
file(GLOB_RECURSE linkable CONFIGURE_DEPENDS RELATIVE ${content} ${content}/*.prefab ${content}/*.asset ${content}/*.svg)
set(table "")
foreach(file IN LISTS linkable)
    string(MD5 guid ${file})
    string(APPEND table "${guid}Resources/${file}\n")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/guids CONTENT "${table}")
