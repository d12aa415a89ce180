# Makes the static tree that a content server publishes; see docs/publishing.md.
# cmake -DSOURCE=<project> -DOUTPUT=<folder> -P ServerTree.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE}/assets/services.json settings)
file(REMOVE_RECURSE ${OUTPUT})
file(COPY ${SOURCE}/server/ DESTINATION ${OUTPUT} PATTERN cars EXCLUDE)

# Where the game looks for the named address, as a path in the tree.
function(published_path address result)
    string(JSON url GET "${settings}" addresses ${address})
    string(REGEX REPLACE "^https?://[^/]*" "" path ${url})
    set(${result} ${OUTPUT}${path} PARENT_SCOPE)
endfunction()

# Every table goes to /tables, and those with an address of their own go there too.
file(COPY ${SOURCE}/assets/tables DESTINATION ${OUTPUT})
set(tables cars avatars lessons extreme)
set(addresses CarsDynamicDataURL AvatarsDynamicDataURL TarnhillLevelDataURL ExtremeLevelDataURL)
foreach(table address IN ZIP_LISTS tables addresses)
    published_path(${address} path)
    configure_file(${SOURCE}/assets/tables/${table}.json ${path} COPYONLY)
endforeach()

function(pack archive folder content)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip --mtime=2020-01-01 ${content}
        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# One package for each car, and the manifest. A car's description is complete in itself, so none has dependencies.
published_path(carPackages packages)
file(MAKE_DIRECTORY ${packages})
file(GLOB cars RELATIVE ${SOURCE}/server/cars ${SOURCE}/server/cars/*)
set(manifest "{}")
foreach(car ${cars})
    pack(${packages}${car} ${SOURCE}/server/cars ${car})
    string(JSON manifest SET "${manifest}" ${car} "[]")
endforeach()
file(WRITE ${packages}manifest.json "${manifest}\n")
pack(${packages}Android ${packages} manifest.json)
file(REMOVE ${packages}manifest.json)
